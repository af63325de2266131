/*
 * Draws small pictures from vector shapes, either straight onto a canvas or as a path for the
 * caller to fill. Coordinates are fractions of a size around a centre, with y growing downwards,
 * so one drawing serves large and small tiles alike. Layers are painted back to front, which makes
 * the order of the Fill calls part of the design. Where a rim or a clipped pattern is wanted, the
 * path first becomes a mask of the canvas's size. Season and Flower pick a picture by number and
 * reuse the simpler drawings.
 */
#include "tools/assets/Motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

constexpr double pi = std::numbers::pi;

// As y grows downwards, angles run clockwise on screen: 0 is right, pi / 2 is down and -pi / 2 is
// up.
Point Polar(Point c, double r, double angle) { return {c.x + std::cos(angle) * r, c.y + std::sin(angle) * r}; }

const Color outline = Color::Hex(0x3a2a1a, 0.55F);

} // namespace

// The contour starts at the bottom point and climbs the left side first, which is clockwise on
// screen. Mask::FromPath counts that direction as filled; the same points in reverse order would
// come out empty.
Path Motifs::Heart(Point c, double s)
{
    Path p;
    const double h = s * 0.5;
    p.MoveTo({c.x, c.y + h * 0.95})
        .CubicTo({c.x - h * 0.35, c.y + h * 0.55}, {c.x - h * 1.0, c.y + h * 0.2}, {c.x - h * 0.95, c.y - h * 0.3})
        .CubicTo({c.x - h * 0.9, c.y - h * 0.85}, {c.x - h * 0.15, c.y - h * 1.0}, {c.x, c.y - h * 0.5})
        .CubicTo({c.x + h * 0.15, c.y - h * 1.0}, {c.x + h * 0.9, c.y - h * 0.85}, {c.x + h * 0.95, c.y - h * 0.3})
        .CubicTo({c.x + h * 1.0, c.y + h * 0.2}, {c.x + h * 0.35, c.y + h * 0.55}, {c.x, c.y + h * 0.95})
        .Close();
    return p;
}

// The control points lie nearer the centre than the straight sides would, so the sides curve
// inwards. A size of 100 gives a shape 100 high and 72 wide.
Path Motifs::Diamond(Point c, double s)
{
    Path p;
    const double h = s * 0.5;
    p.MoveTo({c.x, c.y - h})
        .QuadTo({c.x + h * 0.35, c.y - h * 0.35}, {c.x + h * 0.72, c.y})
        .QuadTo({c.x + h * 0.35, c.y + h * 0.35}, {c.x, c.y + h})
        .QuadTo({c.x - h * 0.35, c.y + h * 0.35}, {c.x - h * 0.72, c.y})
        .QuadTo({c.x - h * 0.35, c.y - h * 0.35}, {c.x, c.y - h})
        .Close();
    return p;
}

Path Motifs::Club(Point c, double s)
{
    Path p;
    const double h = s * 0.5;
    const double r = h * 0.42;
    p.AddCircle({c.x, c.y - h * 0.5}, r);
    p.AddCircle({c.x - h * 0.5, c.y + h * 0.08}, r);
    p.AddCircle({c.x + h * 0.5, c.y + h * 0.08}, r);
    // The three lobes leave a hole around the middle, since their centres are about 0.5 h away
    // from it and their radius is only 0.42 h. This small circle fills it and also covers the top
    // of the stem.
    p.AddCircle({c.x, c.y - h * 0.05}, r * 0.6);
    p.AddPolygon({{c.x - h * 0.1, c.y}, {c.x + h * 0.1, c.y}, {c.x + h * 0.38, c.y + h}, {c.x - h * 0.38, c.y + h}});
    return p;
}

Path Motifs::Spade(Point c, double s)
{
    Path p;
    const double h = s * 0.5;
    p.MoveTo({c.x, c.y - h})
        .CubicTo({c.x + h * 0.35, c.y - h * 0.55}, {c.x + h * 1.0, c.y - h * 0.2}, {c.x + h * 0.92, c.y + h * 0.3})
        .CubicTo({c.x + h * 0.85, c.y + h * 0.72}, {c.x + h * 0.25, c.y + h * 0.75}, {c.x, c.y + h * 0.38})
        .CubicTo({c.x - h * 0.25, c.y + h * 0.75}, {c.x - h * 0.85, c.y + h * 0.72}, {c.x - h * 0.92, c.y + h * 0.3})
        .CubicTo({c.x - h * 1.0, c.y - h * 0.2}, {c.x - h * 0.35, c.y - h * 0.55}, {c.x, c.y - h})
        .Close();
    // The notch between the lobes ends at 0.38 h, so the stem starts higher, at 0.3 h, to leave no
    // gap.
    p.AddPolygon({{c.x - h * 0.08, c.y + h * 0.3}, {c.x + h * 0.08, c.y + h * 0.3}, {c.x + h * 0.36, c.y + h},
                  {c.x - h * 0.36, c.y + h}});
    return p;
}

// Takes the top left corner and the size of a box, not a centre. The nodes use the full width,
// while the stem is drawn narrower.
void Motifs::BambooStick(Canvas& canvas, double x, double y, double w, double h, Color color)
{
    const Color dark = color.Darker(0.45F);
    const Color light = color.Lighter(0.35F);
    Path body;
    body.AddRoundedRect(x + w * 0.12, y, w * 0.76, h, w * 0.3);
    canvas.Fill(body, dark);
    // Set in by 0.1 w from the dark body on each side, so that a dark rim stays visible.
    Path inner;
    inner.AddRoundedRect(x + w * 0.22, y + w * 0.1, w * 0.56, h - w * 0.2, w * 0.22);
    canvas.Fill(inner, Paint::Linear({x, y}, {x + w, y}, {{0.0F, light}, {0.45F, color}, {1.0F, color.Darker(0.2F)}}));
    // Nodes: a ring at the ends and the middle, slightly wider than the stem.
    for (double f : {0.0, 0.5, 1.0}) {
        // The ring's own height is taken off before scaling, so the last one ends exactly at the
        // bottom. With w = 10 and h = 100 the rings start at 0, 48.6 and 97.2.
        const double ny = y + (h - w * 0.28) * f;
        Path node;
        node.AddRoundedRect(x, ny, w, w * 0.28, w * 0.14);
        canvas.Fill(node, dark);
    }
}

// The bird faces right: the tail spreads to the lower left, and the head and beak lie on the
// right.
void Motifs::Bird(Canvas& canvas, Point c, double s)
{
    const Color green = Color::Hex(0x1f7a3c);
    const Color red = Color::Hex(0xc0392b);
    const Color blue = Color::Hex(0x1f4e8c);
    // Tail fan behind the body.
    for (int i = 0; i < 5; ++i) {
        // The five feathers run from 0.62 pi to 0.98 pi, which is from steeply down and left to
        // nearly level. Each ellipse is centred at 0.26 s with a half length of 0.25 s, so it
        // reaches from the joint to just past the red spot at its tip.
        const double a = pi * (0.62 + 0.09 * i);
        Path feather;
        const Point tip = Polar({c.x + s * 0.05, c.y + s * 0.12}, s * 0.48, a);
        const Point mid = Polar({c.x + s * 0.05, c.y + s * 0.12}, s * 0.26, a);
        feather.AddEllipse(mid, s * 0.25, s * 0.07, a);
        canvas.Fill(feather, i % 2 == 0 ? green : blue);
        Path eye;
        eye.AddCircle(tip, s * 0.045);
        canvas.Fill(eye, red);
    }
    Path body;
    body.AddEllipse({c.x + s * 0.08, c.y + s * 0.05}, s * 0.24, s * 0.17, -0.4);
    canvas.Fill(body, Paint::Linear({c.x, c.y - s * 0.2}, {c.x, c.y + s * 0.25}, green.Lighter(0.2F), green.Darker(0.2F)));
    Path wing;
    wing.AddEllipse({c.x + s * 0.05, c.y + s * 0.08}, s * 0.14, s * 0.08, -0.6);
    canvas.Fill(wing, blue);
    Path head;
    head.AddCircle({c.x + s * 0.27, c.y - s * 0.16}, s * 0.1);
    canvas.Fill(head, green.Darker(0.1F));
    Path crest;
    crest.AddEllipse({c.x + s * 0.25, c.y - s * 0.29}, s * 0.07, s * 0.025, -1.2);
    canvas.Fill(crest, red);
    Path beak;
    beak.AddPolygon({{c.x + s * 0.35, c.y - s * 0.19}, {c.x + s * 0.46, c.y - s * 0.14}, {c.x + s * 0.35, c.y - s * 0.11}});
    canvas.Fill(beak, Color::Hex(0xd88a1a));
    Path eye;
    eye.AddCircle({c.x + s * 0.29, c.y - s * 0.18}, s * 0.025);
    canvas.Fill(eye, Color::Hex(0x111111));
    // Both legs start inside the lower edge of the body, so no gap shows between them.
    Path legs;
    legs.AddLine({c.x + s * 0.05, c.y + s * 0.2}, {c.x + s * 0.02, c.y + s * 0.38}, s * 0.03);
    legs.AddLine({c.x + s * 0.14, c.y + s * 0.18}, {c.x + s * 0.14, c.y + s * 0.38}, s * 0.03);
    canvas.Fill(legs, red.Darker(0.2F));
}

// Built from separate rings with unpainted gaps, so whatever is already on the canvas shows
// through between them.
void Motifs::Coin(Canvas& canvas, Point c, double r, Color color)
{
    Path outer;
    outer.AddRing(c, r, r * 0.8);
    canvas.Fill(outer, color);
    Path mid;
    mid.AddRing(c, r * 0.68, r * 0.5);
    canvas.Fill(mid, color.Darker(0.15F));
    Path centre;
    centre.AddCircle(c, r * 0.36);
    canvas.Fill(centre, color.Mix(Color::Hex(0xc0392b), 0.5F));
    // Eight small marks around the middle ring, as on the traditional coin.
    for (int i = 0; i < 8; ++i) {
        Path mark;
        // At 0.74 r the marks sit in the bare gap between the rings, which runs from 0.68 r to 0.8
        // r. The turn of pi / 8 keeps them off the axes. The lower limit keeps them visible on a
        // small coin: r = 10 would give 0.5 and is raised to 0.8.
        mark.AddCircle(Polar(c, r * 0.74, pi * i / 4.0 + pi / 8.0), std::max(0.8, r * 0.05));
        canvas.Fill(mark, color.Darker(0.35F));
    }
    Path dot;
    dot.AddCircle(c, r * 0.12);
    canvas.Fill(dot, Color::Hex(0xf7f0dc));
}

void Motifs::Sun(Canvas& canvas, Point c, double s, Color color)
{
    Path rays;
    for (int i = 0; i < 12; ++i) {
        const double a = pi * i / 6.0;
        // Each ray is a triangle with its tip at 0.48 s and its base at 0.3 s. The disc stops at
        // 0.28 s, so a thin ring stays open between the two.
        rays.AddPolygon({Polar(c, s * 0.48, a), Polar(c, s * 0.3, a + 0.17), Polar(c, s * 0.3, a - 0.17)});
    }
    canvas.Fill(rays, color.Mix(Color::Hex(0xe67e22), 0.4F));
    Path disc;
    disc.AddCircle(c, s * 0.28);
    // The gradient starts up and left of the middle, which makes the disc look lit from that side.
    canvas.Fill(disc, Paint::Radial({c.x - s * 0.08, c.y - s * 0.08}, s * 0.36, color.Lighter(0.4F), color));
}

void Motifs::Snowflake(Canvas& canvas, Point c, double s, Color color, double width)
{
    // A width of zero or less means choose one from the size: s = 40 gives 2.8, while s = 10 would
    // give 0.7 and is raised to 1.2.
    const double w = width > 0.0 ? width : std::max(1.2, s * 0.07);
    Path flake;
    for (int i = 0; i < 6; ++i) {
        const double a = pi * i / 3.0 - pi / 2.0;
        const Point tip = Polar(c, s * 0.47, a);
        // Arms, branches and the hub go into one path that is filled once, so a translucent colour
        // is not laid on twice where they overlap.
        flake.AddLine(c, tip, w);
        const Point branch = Polar(c, s * 0.28, a);
        flake.AddLine(branch, Polar(branch, s * 0.14, a - 0.9), w * 0.8);
        flake.AddLine(branch, Polar(branch, s * 0.14, a + 0.9), w * 0.8);
    }
    flake.AddCircle(c, w * 1.1);
    canvas.Fill(flake, color);
}

// The first petal points straight up. With five petals the neighbouring centres are about 0.28 s
// apart and the radius is 0.2 s, so the petals overlap into a closed ring; the hole left in the
// middle is hidden by the centre disc. With no petals only that disc is drawn.
void Motifs::Blossom(Canvas& canvas, Point c, double s, int petals, Color petal, Color centre)
{
    Path p;
    for (int i = 0; i < petals; ++i) {
        const double a = 2.0 * pi * i / petals - pi / 2.0;
        p.AddCircle(Polar(c, s * 0.24, a), s * 0.2);
    }
    canvas.Fill(p, Paint::Radial(c, s * 0.48, petal.Lighter(0.3F), petal));
    Path mid;
    mid.AddCircle(c, s * 0.12);
    canvas.Fill(mid, centre);
}

Path Motifs::Leaf(Point c, double s, double rotation)
{
    // The leaf is drawn upright around the origin, so it must be turned before it is moved; the
    // other order would swing it around the canvas corner.
    const Affine m = Affine::Translate(c.x, c.y) * Affine::Rotate(rotation);
    Path leaf;
    // A quadratic curve reaches only half way to its control point, so the leaf is 0.42 s wide in
    // all, with the widest part above the middle.
    leaf.MoveTo({0, -s * 0.5}).QuadTo({s * 0.42, -s * 0.1}, {0, s * 0.5}).QuadTo({-s * 0.42, -s * 0.1}, {0, -s * 0.5}).Close();
    return leaf.Transformed(m);
}

// Numbers 0 to 2 are spring, summer and autumn. Any other number, negative ones included, draws
// the winter snowflake.
void Motifs::Season(Canvas& canvas, int which, Point c, double s)
{
    switch (which) {
    case 0: { // spring: a tulip on a stem
        Path stem;
        // The stem starts above the lower edge of the cup, which is painted later and hides the
        // join.
        stem.AddLine({c.x, c.y - s * 0.05}, {c.x, c.y + s * 0.46}, s * 0.06);
        canvas.Fill(stem, Color::Hex(0x2e8b3e));
        canvas.Fill(Leaf({c.x - s * 0.14, c.y + s * 0.26}, s * 0.36, -0.7), Color::Hex(0x3aa34c));
        canvas.Fill(Leaf({c.x + s * 0.14, c.y + s * 0.3}, s * 0.3, 0.7), Color::Hex(0x3aa34c));
        Path cup;
        cup.MoveTo({c.x - s * 0.24, c.y - s * 0.36})
            .LineTo({c.x - s * 0.12, c.y - s * 0.2})
            .LineTo({c.x, c.y - s * 0.42})
            .LineTo({c.x + s * 0.12, c.y - s * 0.2})
            .LineTo({c.x + s * 0.24, c.y - s * 0.36})
            .QuadTo({c.x + s * 0.26, c.y + s * 0.02}, {c.x, c.y + s * 0.02})
            .QuadTo({c.x - s * 0.26, c.y + s * 0.02}, {c.x - s * 0.24, c.y - s * 0.36})
            .Close();
        canvas.Fill(cup, Paint::Linear({c.x, c.y - s * 0.4}, {c.x, c.y}, Color::Hex(0xff6f91), Color::Hex(0xd6336c)));
        break;
    }
    case 1:
        Sun(canvas, c, s, Color::Hex(0xf5b700));
        break;
    case 2: { // autumn: three falling leaves
        const Color colors[] = {Color::Hex(0xd35400), Color::Hex(0xb03a2e), Color::Hex(0xe6a117)};
        const Point at[] = {{c.x - s * 0.15, c.y - s * 0.14}, {c.x + s * 0.17, c.y - s * 0.05}, {c.x - s * 0.02, c.y + s * 0.22}};
        const double rot[] = {-0.6, 0.8, 0.1};
        for (int i = 0; i < 3; ++i) {
            canvas.Fill(Leaf(at[i], s * 0.44, rot[i]), colors[i]);
            Path vein;
            const Affine m = Affine::Translate(at[i].x, at[i].y) * Affine::Rotate(rot[i]);
            // The vein uses the leaf's own turn and position, so it stays on the leaf's axis. The
            // leaf ends at 0.22 s and the vein at 0.24 s, which leaves a short stalk.
            vein.AddLine(m.Apply({0, -s * 0.18}), m.Apply({0, s * 0.24}), std::max(0.8, s * 0.025));
            canvas.Fill(vein, colors[i].Darker(0.4F));
        }
        break;
    }
    default:
        Snowflake(canvas, c, s, Color::Hex(0x2f7fc1));
        break;
    }
}

// Any number outside 0 to 2 draws the bamboo.
void Motifs::Flower(Canvas& canvas, int which, Point c, double s)
{
    switch (which) {
    case 0: { // plum: five round petals on a dark twig
        Path twig;
        twig.AddStroke({{c.x - s * 0.45, c.y + s * 0.4}, {c.x - s * 0.1, c.y + s * 0.12}, {c.x + s * 0.4, c.y - s * 0.38}},
                       s * 0.06);
        canvas.Fill(twig, Color::Hex(0x5b3a29));
        // The second, smaller blossom sits near the twig's lower left end and is paler than the
        // main one.
        Blossom(canvas, {c.x + s * 0.02, c.y - s * 0.02}, s * 0.62, 5, Color::Hex(0xe75480), Color::Hex(0xf4d03f));
        Blossom(canvas, {c.x - s * 0.3, c.y + s * 0.3}, s * 0.3, 5, Color::Hex(0xf08caa), Color::Hex(0xf4d03f));
        break;
    }
    case 1: { // orchid: three narrow sepals and two broad petals, purple
        const Color purple = Color::Hex(0x8e44ad);
        Path sepals;
        for (int i = 0; i < 3; ++i) {
            const double a = -pi / 2.0 + 2.0 * pi * i / 3.0;
            // A half length equal to the distance from the centre makes the three sepals meet in
            // the middle and reach 0.48 s. The first one points up.
            sepals.AddEllipse(Polar(c, s * 0.24, a), s * 0.24, s * 0.09, a);
        }
        canvas.Fill(sepals, purple.Lighter(0.25F));
        Path petals;
        petals.AddEllipse({c.x - s * 0.17, c.y - s * 0.02}, s * 0.17, s * 0.12, -0.4);
        petals.AddEllipse({c.x + s * 0.17, c.y - s * 0.02}, s * 0.17, s * 0.12, 0.4);
        canvas.Fill(petals, purple);
        Path lip;
        lip.AddEllipse({c.x, c.y + s * 0.12}, s * 0.1, s * 0.12);
        canvas.Fill(lip, Color::Hex(0xf1c40f));
        break;
    }
    case 2: { // chrysanthemum: many thin petals in two rings
        Path outer;
        for (int i = 0; i < 16; ++i) {
            const double a = 2.0 * pi * i / 16.0;
            outer.AddEllipse(Polar(c, s * 0.28, a), s * 0.19, s * 0.05, a);
        }
        canvas.Fill(outer, Color::Hex(0xe6a117));
        Path inner;
        for (int i = 0; i < 12; ++i) {
            // The 0.2 turns the inner ring so that its first petal does not lie on the first outer
            // one. The inner petals reach 0.27 s and cover the inner ends of the outer ones, which
            // start at 0.09 s.
            const double a = 2.0 * pi * i / 12.0 + 0.2;
            inner.AddEllipse(Polar(c, s * 0.15, a), s * 0.12, s * 0.045, a);
        }
        canvas.Fill(inner, Color::Hex(0xf4c542));
        Path mid;
        mid.AddCircle(c, s * 0.08);
        canvas.Fill(mid, Color::Hex(0xb9770e));
        break;
    }
    default: { // bamboo: a stem with two nodes and leaves
        // BambooStick wants a corner, so half of the width and half of the height are taken off
        // the centre.
        BambooStick(canvas, c.x - s * 0.08, c.y - s * 0.47, s * 0.16, s * 0.94, Color::Hex(0x3c9d4e));
        const Color leaf = Color::Hex(0x2e7d32);
        canvas.Fill(Leaf({c.x + s * 0.25, c.y - s * 0.18}, s * 0.42, 1.0), leaf);
        canvas.Fill(Leaf({c.x + s * 0.2, c.y + s * 0.05}, s * 0.36, 1.35), leaf.Lighter(0.15F));
        canvas.Fill(Leaf({c.x - s * 0.24, c.y + s * 0.16}, s * 0.4, -1.1), leaf);
        break;
    }
    }
}

void Motifs::Bauble(Canvas& canvas, Point c, double r, Color color)
{
    // The cap reaches down to 0.86 r above the centre, inside the ball, which is painted over its
    // lower part.
    Path cap;
    cap.AddRoundedRect(c.x - r * 0.3, c.y - r * 1.18, r * 0.6, r * 0.32, r * 0.08);
    canvas.Fill(cap, Color::Hex(0xc9a227));
    Path ball;
    ball.AddCircle(c, r);
    // Measured from the highlight, the far edge of the ball is about 1.5 r away, so the darkest
    // colour is reached only near the lower right rim.
    canvas.Fill(ball, Paint::Radial({c.x - r * 0.35, c.y - r * 0.35}, r * 1.45,
                                    {{0.0F, color.Lighter(0.55F)}, {0.45F, color}, {1.0F, color.Darker(0.45F)}}));
    Path band;
    // The half width of 0.98 r keeps the band just inside the outline of the ball, so it needs no
    // clipping.
    band.AddEllipse({c.x, c.y + r * 0.05}, r * 0.98, r * 0.2);
    band.AddEllipse({c.x, c.y + r * 0.05}, r * 0.98, r * 0.09, 0.0, true);
    canvas.Fill(band, Color::Hex(0xf7e7a1, 0.85F));
    Path shine;
    shine.AddEllipse({c.x - r * 0.38, c.y - r * 0.42}, r * 0.22, r * 0.13, -0.7);
    canvas.Fill(shine, Color::Hex(0xffffff, 0.75F));
}

// h is the nominal height that the shaft, hook and stroke width are derived from. One mask of the
// cane serves three times: grown for the dark rim, as it is for the white body, and as the clip
// for the stripes.
void Motifs::CandyCane(Canvas& canvas, Point c, double h)
{
    const double w = h * 0.2;
    Path::Contour line;
    const double hookR = h * 0.2;
    const Point hookC{c.x - hookR * 0.5, c.y - h * 0.5 + hookR};
    // The angles from pi to 2 pi trace the hook from its left end over the top to the right, where
    // the shaft begins.
    for (int i = 0; i <= 16; ++i)
        line.push_back(Polar(hookC, hookR, pi + pi * i / 16.0));
    // The shaft continues straight down from the right end of the hook and stops half a stroke
    // width early. For h = 100 it runs 10 right of the centre and ends 40 below it.
    line.push_back({hookC.x + hookR, c.y + h * 0.5 - w * 0.5});
    Path cane;
    cane.AddStroke(line, w);
    Mask caneMask = Mask::FromPath(cane, canvas.Width(), canvas.Height());
    canvas.Fill(caneMask.Grown(1.4), Color::Hex(0x7a1010, 0.6F));
    canvas.Fill(caneMask, Color::Hex(0xfdfdfd));
    // Red stripes: the cane's coverage times diagonal bands.
    Path stripes;
    for (int i = -8; i < 8; ++i) {
        // For h = 100 the bands are 22 apart and 10 thick, rising to the right. Sixteen of them
        // extend well past both ends of the cane, and the surplus is cut away below.
        const double y0 = c.y + i * w * 1.1;
        stripes.AddPolygon({{c.x - h, y0 + h * 0.4}, {c.x + h, y0 - h * 0.4}, {c.x + h, y0 - h * 0.4 + w * 0.5},
                            {c.x - h, y0 + h * 0.4 + w * 0.5}});
    }
    Mask stripeMask = Mask::FromPath(stripes, canvas.Width(), canvas.Height());
    // Works only because both masks were made at the canvas's size.
    stripeMask.Intersect(caneMask);
    canvas.Fill(stripeMask, Color::Hex(0xd62828));
}

void Motifs::Tree(Canvas& canvas, Point c, double s)
{
    Path trunk;
    trunk.AddRect(c.x - s * 0.07, c.y + s * 0.3, s * 0.14, s * 0.16);
    canvas.Fill(trunk, Color::Hex(0x6d4c2f));
    const Color green = Color::Hex(0x1e7b3a);
    for (int i = 0; i < 3; ++i) {
        // Each tier is 0.36 s high but starts only 0.2 s below the one before, so it covers the
        // lower edge of the tier above. The half widths grow from 0.2 s to 0.4 s, and the lowest
        // edge meets the trunk at 0.3 s.
        const double top = c.y - s * 0.46 + i * s * 0.2;
        const double half = s * (0.2 + i * 0.1);
        Path tier;
        tier.AddPolygon({{c.x, top}, {c.x + half, top + s * 0.36}, {c.x - half, top + s * 0.36}});
        canvas.Fill(tier, Paint::Linear({c.x - half, top}, {c.x + half, top}, green.Lighter(0.15F), green.Darker(0.25F)));
    }
    const Color lights[] = {Color::Hex(0xe63946), Color::Hex(0xf1c40f), Color::Hex(0x3a86ff), Color::Hex(0xe63946),
                            Color::Hex(0xf1c40f)};
    // Offsets from the centre in units of s, paired by index with the colours; the loop below
    // counts both lists as five.
    const Point at[] = {{-0.08, -0.12}, {0.1, 0.02}, {-0.14, 0.12}, {0.18, 0.24}, {-0.04, 0.26}};
    for (int i = 0; i < 5; ++i) {
        Path ball;
        ball.AddCircle({c.x + at[i].x * s, c.y + at[i].y * s}, s * 0.045);
        canvas.Fill(ball, lights[i]);
    }
    Path star;
    star.AddStar({c.x, c.y - s * 0.44}, 5, s * 0.12, s * 0.05);
    canvas.Fill(star, Color::Hex(0xf4c20d));
}

void Motifs::Snowman(Canvas& canvas, Point c, double s)
{
    const Color snow = Color::Hex(0xffffff);
    const Color shade = Color::Hex(0xb8cde0);
    Path lower;
    lower.AddCircle({c.x, c.y + s * 0.22}, s * 0.25);
    Path upper;
    upper.AddCircle({c.x, c.y - s * 0.15}, s * 0.17);
    // The rim comes from both balls joined, so that no dark line runs between them. They are then
    // filled one by one to give each its own shading.
    Path both;
    both.AddPath(lower).AddPath(upper);
    canvas.Fill(Mask::FromPath(both, canvas.Width(), canvas.Height()).Grown(1.6), outline);
    canvas.Fill(lower, Paint::Radial({c.x - s * 0.08, c.y + s * 0.12}, s * 0.34, snow, shade));
    canvas.Fill(upper, Paint::Radial({c.x - s * 0.06, c.y - s * 0.2}, s * 0.24, snow, shade));
    Path hat;
    hat.AddRect(c.x - s * 0.2, c.y - s * 0.3, s * 0.4, s * 0.05);
    // The crown reaches 0.02 s into the brim, so the two read as one hat.
    hat.AddRect(c.x - s * 0.12, c.y - s * 0.48, s * 0.24, s * 0.2);
    canvas.Fill(hat, Color::Hex(0x222222));
    Path eyes;
    eyes.AddCircle({c.x - s * 0.06, c.y - s * 0.18}, s * 0.025);
    eyes.AddCircle({c.x + s * 0.06, c.y - s * 0.18}, s * 0.025);
    for (int i = 0; i < 3; ++i)
        eyes.AddCircle({c.x, c.y + s * (0.1 + i * 0.1)}, s * 0.028);
    canvas.Fill(eyes, Color::Hex(0x222222));
    Path nose;
    nose.AddPolygon({{c.x, c.y - s * 0.14}, {c.x + s * 0.15, c.y - s * 0.11}, {c.x, c.y - s * 0.09}});
    canvas.Fill(nose, Color::Hex(0xe67e22));
    Path scarf;
    // The balls overlap between -0.03 s and 0.02 s, and this strip covers that seam. The second
    // rectangle is the hanging end.
    scarf.AddRoundedRect(c.x - s * 0.17, c.y - s * 0.04, s * 0.34, s * 0.07, s * 0.03);
    scarf.AddRoundedRect(c.x + s * 0.06, c.y - s * 0.02, s * 0.07, s * 0.18, s * 0.03);
    canvas.Fill(scarf, Color::Hex(0xd62828));
}

void Motifs::Bell(Canvas& canvas, Point c, double s, Color color)
{
    Path bell;
    bell.MoveTo({c.x, c.y - s * 0.4})
        .CubicTo({c.x + s * 0.22, c.y - s * 0.4}, {c.x + s * 0.24, c.y - s * 0.1}, {c.x + s * 0.26, c.y + s * 0.12})
        .QuadTo({c.x + s * 0.3, c.y + s * 0.26}, {c.x + s * 0.4, c.y + s * 0.3})
        .LineTo({c.x - s * 0.4, c.y + s * 0.3})
        .QuadTo({c.x - s * 0.3, c.y + s * 0.26}, {c.x - s * 0.26, c.y + s * 0.12})
        .CubicTo({c.x - s * 0.24, c.y - s * 0.1}, {c.x - s * 0.22, c.y - s * 0.4}, {c.x, c.y - s * 0.4})
        .Close();
    // The brightest stop lies at 0.35 instead of the middle, which makes the metal look lit from
    // the left.
    canvas.Fill(bell, Paint::Linear({c.x - s * 0.4, c.y}, {c.x + s * 0.4, c.y},
                                    {{0.0F, color.Darker(0.3F)}, {0.35F, color.Lighter(0.45F)}, {1.0F, color.Darker(0.35F)}}));
    Path clapper;
    clapper.AddCircle({c.x, c.y + s * 0.36}, s * 0.08);
    canvas.Fill(clapper, color.Darker(0.4F));
    // Painted last, the bow hides the point where the bell's contour starts and closes.
    Path bow;
    bow.AddEllipse({c.x - s * 0.14, c.y - s * 0.42}, s * 0.14, s * 0.07, 0.3);
    bow.AddEllipse({c.x + s * 0.14, c.y - s * 0.42}, s * 0.14, s * 0.07, -0.3);
    bow.AddCircle({c.x, c.y - s * 0.42}, s * 0.05);
    canvas.Fill(bow, Color::Hex(0xd62828));
}

// h is the full height and w half of the width. The sides are widest at 0.15 h below the centre,
// which puts the blunt end at the bottom.
void Motifs::Egg(Canvas& canvas, Point c, double h, Color color, Color band)
{
    Path egg;
    const double w = h * 0.38;
    egg.MoveTo({c.x, c.y - h * 0.5})
        .CubicTo({c.x + w * 0.75, c.y - h * 0.5}, {c.x + w, c.y + h * 0.05}, {c.x + w, c.y + h * 0.15})
        .CubicTo({c.x + w, c.y + h * 0.38}, {c.x + w * 0.55, c.y + h * 0.5}, {c.x, c.y + h * 0.5})
        .CubicTo({c.x - w * 0.55, c.y + h * 0.5}, {c.x - w, c.y + h * 0.38}, {c.x - w, c.y + h * 0.15})
        .CubicTo({c.x - w, c.y + h * 0.05}, {c.x - w * 0.75, c.y - h * 0.5}, {c.x, c.y - h * 0.5})
        .Close();
    const Mask eggMask = Mask::FromPath(egg, canvas.Width(), canvas.Height());
    // The grown mask is painted first, so only its outer fringe stays visible as a darker rim.
    canvas.Fill(eggMask.Grown(1.2), color.Darker(0.45F).WithAlpha(0.7F));
    canvas.Fill(eggMask, Paint::Radial({c.x - w * 0.35, c.y - h * 0.2}, h * 0.75, color.Lighter(0.45F), color.Darker(0.12F)));
    // A zigzag band across the middle.
    Path::Contour zig;
    const int teeth = 6;
    // Seven points alternate between 0.02 h and 0.12 h below the centre. They run from -1.05 w to
    // 1.05 w, a little beyond the egg, so that clipping gives the band clean ends at the shell.
    for (int i = 0; i <= teeth; ++i)
        zig.push_back({c.x - w * 1.05 + 2.1 * w * i / teeth, c.y + h * (i % 2 == 0 ? 0.02 : 0.12)});
    Path zz;
    zz.AddStroke(zig, std::max(1.0, h * 0.07));
    Mask band1 = Mask::FromPath(zz, canvas.Width(), canvas.Height());
    band1.Intersect(eggMask);
    canvas.Fill(band1, band);
    Path dots;
    dots.AddCircle({c.x - w * 0.4, c.y - h * 0.18}, h * 0.04);
    dots.AddCircle({c.x + w * 0.35, c.y - h * 0.2}, h * 0.04);
    dots.AddCircle({c.x, c.y + h * 0.32}, h * 0.04);
    canvas.Fill(dots, band);
}

void Motifs::Carrot(Canvas& canvas, Point c, double h)
{
    const Color green = Color::Hex(0x3a9d23);
    // The leaves come before the root, which then covers their lower tips. The middle leaf is
    // drawn last of the three and lighter, so it stands in front.
    canvas.Fill(Leaf({c.x - h * 0.07, c.y - h * 0.36}, h * 0.28, -0.35), green);
    canvas.Fill(Leaf({c.x + h * 0.07, c.y - h * 0.36}, h * 0.28, 0.35), green);
    canvas.Fill(Leaf({c.x, c.y - h * 0.38}, h * 0.28, 0.0), green.Lighter(0.15F));
    const double w = h * 0.16;
    Path root;
    root.MoveTo({c.x - w, c.y - h * 0.24})
        .QuadTo({c.x, c.y - h * 0.3}, {c.x + w, c.y - h * 0.24})
        .QuadTo({c.x + w * 0.7, c.y + h * 0.2}, {c.x, c.y + h * 0.5})
        .QuadTo({c.x - w * 0.7, c.y + h * 0.2}, {c.x - w, c.y - h * 0.24})
        .Close();
    canvas.Fill(root, Paint::Linear({c.x - w, c.y}, {c.x + w, c.y}, Color::Hex(0xffa94d), Color::Hex(0xe8590c)));
    Path lines;
    for (int i = 0; i < 3; ++i) {
        const double y = c.y - h * 0.1 + i * h * 0.14;
        // Each line starts 0.1 w further right than the last but ends at the same place, so the
        // lines shorten from 0.5 w to 0.3 w as the root narrows.
        lines.AddLine({c.x - w * 0.6 + i * w * 0.1, y}, {c.x - w * 0.1, y + h * 0.02}, std::max(0.8, h * 0.025));
    }
    canvas.Fill(lines, Color::Hex(0xb34700));
}

void Motifs::Chick(Canvas& canvas, Point c, double s)
{
    const Color yellow = Color::Hex(0xf7c927);
    Path body;
    body.AddEllipse({c.x, c.y + s * 0.12}, s * 0.34, s * 0.3);
    body.AddCircle({c.x + s * 0.06, c.y - s * 0.2}, s * 0.22);
    // Body and head share one mask, so the rim runs around the whole figure and not between the
    // two.
    const Mask m = Mask::FromPath(body, canvas.Width(), canvas.Height());
    canvas.Fill(m.Grown(1.2), Color::Hex(0xa8730a, 0.8F));
    canvas.Fill(m, Paint::Radial({c.x - s * 0.1, c.y - s * 0.15}, s * 0.6, yellow.Lighter(0.4F), yellow));
    Path wing;
    wing.AddEllipse({c.x - s * 0.1, c.y + s * 0.14}, s * 0.16, s * 0.1, -0.5);
    canvas.Fill(wing, yellow.Darker(0.15F));
    Path beak;
    beak.AddPolygon({{c.x + s * 0.26, c.y - s * 0.24}, {c.x + s * 0.44, c.y - s * 0.18}, {c.x + s * 0.26, c.y - s * 0.12}});
    canvas.Fill(beak, Color::Hex(0xf08c00));
    Path eye;
    // Below a size of 20 the radius stays at 0.9 pixels, or the eye would fade away.
    eye.AddCircle({c.x + s * 0.12, c.y - s * 0.25}, std::max(0.9, s * 0.045));
    canvas.Fill(eye, Color::Hex(0x222222));
}

void Motifs::Ladybird(Canvas& canvas, Point c, double s)
{
    // The head is drawn first, so the shell covers its lower part.
    Path head;
    head.AddCircle({c.x, c.y - s * 0.3}, s * 0.15);
    canvas.Fill(head, Color::Hex(0x222222));
    Path shell;
    shell.AddCircle({c.x, c.y + s * 0.05}, s * 0.36);
    canvas.Fill(shell, Paint::Radial({c.x - s * 0.12, c.y - s * 0.08}, s * 0.5, Color::Hex(0xff6b6b), Color::Hex(0xc92a2a)));
    Path marks;
    // The line down the middle spans almost the whole shell. The spots join the same path, so the
    // lowest one, which sits on the line, merges with it.
    marks.AddLine({c.x, c.y - s * 0.3}, {c.x, c.y + s * 0.41}, std::max(1.0, s * 0.04));
    for (const Point& p : {Point{-0.17, -0.06}, Point{0.17, -0.06}, Point{-0.19, 0.2}, Point{0.19, 0.2}, Point{0.0, 0.3}})
        marks.AddCircle({c.x + p.x * s, c.y + p.y * s}, s * 0.065);
    canvas.Fill(marks, Color::Hex(0x222222));
}

void Motifs::Clover(Canvas& canvas, Point c, double s)
{
    const Color green = Color::Hex(0x2b9348);
    Path stem;
    stem.AddStroke({{c.x, c.y}, {c.x + s * 0.08, c.y + s * 0.3}, {c.x + s * 0.2, c.y + s * 0.46}}, std::max(1.0, s * 0.05));
    canvas.Fill(stem, green.Darker(0.2F));
    for (int i = 0; i < 4; ++i) {
        const double a = pi / 4.0 + pi * i / 2.0;
        const Point lc = Polar(c, s * 0.2, a);
        // Heart draws its point downwards, at pi / 2. The turn of a + pi / 2 brings it to a + pi,
        // which faces the centre: for the first leaf, 45 degrees from the centre, the point moves
        // from 90 to 225 degrees. The gradient is centred on the clover, not the leaf, so the four
        // leaves shade alike.
        canvas.Fill(Heart(lc, s * 0.36).Transformed(Affine::RotateAbout(a - pi / 2.0 + pi, lc)),
                    Paint::Radial(c, s * 0.45, green.Lighter(0.3F), green));
    }
}

void Motifs::Bunny(Canvas& canvas, Point c, double s)
{
    const Color fur = Color::Hex(0xffffff);
    const Color pink = Color::Hex(0xf7a8c4);
    Path ears;
    ears.AddEllipse({c.x - s * 0.13, c.y - s * 0.26}, s * 0.08, s * 0.22, -0.15);
    ears.AddEllipse({c.x + s * 0.13, c.y - s * 0.26}, s * 0.08, s * 0.22, 0.15);
    Path head;
    head.AddEllipse({c.x, c.y + s * 0.12}, s * 0.3, s * 0.26);
    // Ears and head are joined before the rim is made, so no line is drawn where the ears enter
    // the head.
    Path all;
    all.AddPath(ears).AddPath(head);
    canvas.Fill(Mask::FromPath(all, canvas.Width(), canvas.Height()).Grown(1.6), Color::Hex(0x8a6d7a));
    canvas.Fill(all, fur);
    Path inner;
    inner.AddEllipse({c.x - s * 0.13, c.y - s * 0.26}, s * 0.04, s * 0.15, -0.15);
    inner.AddEllipse({c.x + s * 0.13, c.y - s * 0.26}, s * 0.04, s * 0.15, 0.15);
    // The nose shares the path of the inner ears because it has the same pink.
    inner.AddEllipse({c.x, c.y + s * 0.17}, s * 0.05, s * 0.035);
    canvas.Fill(inner, pink);
    Path eyes;
    eyes.AddCircle({c.x - s * 0.1, c.y + s * 0.06}, std::max(0.9, s * 0.035));
    eyes.AddCircle({c.x + s * 0.1, c.y + s * 0.06}, std::max(0.9, s * 0.035));
    canvas.Fill(eyes, Color::Hex(0x333333));
    Path cheeks;
    cheeks.AddCircle({c.x - s * 0.18, c.y + s * 0.18}, s * 0.05);
    cheeks.AddCircle({c.x + s * 0.18, c.y + s * 0.18}, s * 0.05);
    // Partly transparent, so the white fur softens the pink.
    canvas.Fill(cheeks, pink.WithAlpha(0.6F));
}

Path Motifs::Arrow(Point c, double s, int direction)
{
    Path p;
    p.AddPolygon({{s * 0.5, 0}, {s * 0.05, -s * 0.38}, {s * 0.05, -s * 0.14}, {-s * 0.45, -s * 0.14},
                  {-s * 0.45, s * 0.14}, {s * 0.05, s * 0.14}, {s * 0.05, s * 0.38}});
    // The arrow is laid out around the origin pointing right, then turned and moved. direction
    // counts quarter turns, so 0 leaves it pointing right, 2 turns it to the left, and 4 is the
    // same as 0.
    return p.Transformed(Affine::Translate(c.x, c.y) * Affine::Rotate(pi / 2.0 * direction));
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
