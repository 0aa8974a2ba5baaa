// Widgets of the Dis/Enable page.
#ifndef VORN_DISABLE_PAGE_H
#define VORN_DISABLE_PAGE_H

#endif
