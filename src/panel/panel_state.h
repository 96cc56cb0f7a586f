#ifndef PANEL_PANEL_STATE_H
#define PANEL_PANEL_STATE_H

#include <cstdint>

// The panel's process-wide state, defined in main_widget.cpp. Only the panel
// changes it; it is declared here so that tests can observe it and put it back
// to its start values.

// Preset modes: what the next number button does with its preset.
constexpr uint8_t kPresetClear = 0;
constexpr uint8_t kPresetStore = 1;
constexpr uint8_t kPresetRecall = 2;

// The values the program starts with.
constexpr uint8_t kPresetModeAtStart = kPresetRecall;
constexpr uint8_t kMirrorFlipCodeAtStart = 0;
constexpr uint8_t kPrivacyOnAtStart = 0;

// What the next number button does: kPresetClear, kPresetStore or kPresetRecall.
extern uint8_t gPresetMode;
// The roll code last chosen by Mirror (1, 2) or Flip (3, 4); one byte for both.
extern uint8_t gMirrorFlipCode;
// The panel's own privacy toggle, 0 or 1.
extern uint8_t gPrivacyOn;

#endif // PANEL_PANEL_STATE_H
