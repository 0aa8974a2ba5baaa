// Widgets of the Edit/Add page: encounter-level calculator.
#ifndef VORN_EDIT_ELCALC_H
#define VORN_EDIT_ELCALC_H

#endif
