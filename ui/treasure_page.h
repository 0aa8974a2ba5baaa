// Widgets of the Rnd Treasure page.
#ifndef VORN_TREASURE_PAGE_H
#define VORN_TREASURE_PAGE_H

#endif
