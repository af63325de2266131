#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/Color.h"
#include "tools/assets/Path.h"
#include "tools/assets/Point.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

// Small pictures shared by the themes, each drawn centred at a point within a square of
// the given size, in its own colours unless a colour is passed.
class Motifs {
public:
    // Card suits as shapes (so they can be filled, shadowed or outlined).
    static Path Heart(Point c, double size);
    static Path Diamond(Point c, double size);
    static Path Club(Point c, double size);
    static Path Spade(Point c, double size);

    // A segmented bamboo stick, upright, filling the box (x, y, w, h).
    static void BambooStick(Canvas& canvas, double x, double y, double w, double h, Color color);
    // The bird of the first bamboo.
    static void Bird(Canvas& canvas, Point c, double size);
    // A coloured disc with rings, as on the dots suit.
    static void Coin(Canvas& canvas, Point c, double radius, Color color);

    // Seasons: spring, summer, autumn, winter.
    static void Season(Canvas& canvas, int which, Point c, double size);
    // Flowers: plum, orchid, chrysanthemum, bamboo.
    static void Flower(Canvas& canvas, int which, Point c, double size);

    static void Sun(Canvas& canvas, Point c, double size, Color color);
    static void Snowflake(Canvas& canvas, Point c, double size, Color color, double width = 0.0);
    static void Blossom(Canvas& canvas, Point c, double size, int petals, Color petal, Color centre);
    static Path Leaf(Point c, double size, double rotation);

    // Festive and spring things.
    static void Bauble(Canvas& canvas, Point c, double radius, Color color);
    static void CandyCane(Canvas& canvas, Point c, double height);
    static void Tree(Canvas& canvas, Point c, double size);
    static void Snowman(Canvas& canvas, Point c, double size);
    static void Bell(Canvas& canvas, Point c, double size, Color color);
    static void Egg(Canvas& canvas, Point c, double height, Color color, Color band);
    static void Carrot(Canvas& canvas, Point c, double height);
    static void Chick(Canvas& canvas, Point c, double size);
    static void Ladybird(Canvas& canvas, Point c, double size);
    static void Clover(Canvas& canvas, Point c, double size);
    static void Bunny(Canvas& canvas, Point c, double size);
    // An arrow pointing in a compass direction (0 east, 1 south, 2 west, 3 north).
    static Path Arrow(Point c, double size, int direction);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
