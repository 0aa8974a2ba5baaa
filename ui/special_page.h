// Widgets of the Special Actions page.
#ifndef VORN_SPECIAL_PAGE_H
#define VORN_SPECIAL_PAGE_H

#endif
