#ifndef WIDGETS_DETECTABLE_KEY_REPEAT_H
#define WIDGETS_DETECTABLE_KEY_REPEAT_H

// Asks the X server, once per process, to report a held key to this program
// as one press, repeated presses and one release, instead of a release and a
// press for every repeat. False where the server refuses or the windows are
// not on X11.
bool detectable_key_repeat();

#endif // WIDGETS_DETECTABLE_KEY_REPEAT_H
