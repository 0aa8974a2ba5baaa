// Widgets of the XP Calc page.
#ifndef VORN_XPCALC_PAGE_H
#define VORN_XPCALC_PAGE_H

#endif
