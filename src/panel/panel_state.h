#ifndef PANEL_PANEL_STATE_H
#define PANEL_PANEL_STATE_H

#include <cstdint>

// The panel's process-wide state, defined in main_widget.cpp. Only the panel
// changes it; it is declared here so that tests can observe and reset it.

// What the next number button does with its preset: 0 clear, 1 store, 2 recall.
extern uint8_t gPresetMode;
// The roll code last chosen by Mirror (1, 2) or Flip (3, 4); one byte for both.
extern uint8_t gMirrorFlipCode;
// The panel's own privacy toggle, 0 or 1.
extern uint8_t gPrivacyOn;

#endif // PANEL_PANEL_STATE_H
