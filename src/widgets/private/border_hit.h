#ifndef WIDGETS_BORDER_HIT_H
#define WIDGETS_BORDER_HIT_H

// Which of a window's border bands a point lies in. The corner fields and
// `any` are derived from the four sides.
struct BorderHit
{
    bool any = false;
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool topLeft = false;
    bool bottomLeft = false;
    bool topRight = false;
    bool bottomRight = false;
};

#endif // WIDGETS_BORDER_HIT_H
