#pragma once

// How the patch window draws cables: straight or hanging, shaded or slim.
// Kept in the preferences by number; the patch manager passes it to every
// patch window.
enum ECableStyle : int
{
    kStraight3DStyle = 0,
    kSnake3DStyle = 1, // the default
    kStraightSlimStyle = 2,
    kSnakeSlimStyle = 3
};
