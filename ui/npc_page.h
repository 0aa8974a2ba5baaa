// Widgets of the NPC Generator page.
#ifndef VORN_NPC_PAGE_H
#define VORN_NPC_PAGE_H

#endif
