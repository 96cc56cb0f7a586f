#ifndef CAMERA_ROLL_COMMAND_H
#define CAMERA_ROLL_COMMAND_H

#include <cstdint>

// The camera-control roll property carries command codes, not a roll angle.
// What each code does is the camera firmware's business.
enum RollCommand : uint16_t
{
    ROLL_MIRROR_A = 1,
    ROLL_MIRROR_B = 2,
    ROLL_FLIP_A = 3,
    ROLL_FLIP_B = 4,
    ROLL_PRIVACY_AGREE = 5,
    ROLL_PRIVACY_DISAGREE = 6,
    ROLL_AUTO_FOCUS = 7,
    ROLL_MANUAL_FOCUS = 8,
    ROLL_PRESET_STORE_BASE = 20,  // + preset number
    ROLL_PRESET_CLEAR_BASE = 60,  // + preset number
    ROLL_PRESET_RECALL_BASE = 100 // + preset number
};

#endif // CAMERA_ROLL_COMMAND_H
