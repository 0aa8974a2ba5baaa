// Widgets of the standard-weapon search window.
#ifndef VORN_WEAPON_WINDOW_H
#define VORN_WEAPON_WINDOW_H

#endif
