// Widgets of the Mass Skill Check page.
#ifndef VORN_MASSSKILL_PAGE_H
#define VORN_MASSSKILL_PAGE_H

#endif
