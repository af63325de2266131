/*
 * Builds the demo screen: Template returns a function that fills an empty root with the board of
 * tiles, the title, the button panel, the click's source and the alerts. The presenter is added
 * first and handed to the panel, whose buttons call its handlers. It later finds its parts by
 * object name and component type, so names such as "Board" and "Panel/Hint" are a contract between
 * the two. Tile pictures come from the theme if it brings a full set, and are otherwise drawn here
 * pixel by pixel.
 */
#include "app/DemoScene.h"

#include "app/DemoAudio.h"
#include "app/DemoPresenter.h"
#include "base/Delegate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Picture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweener.h"
#include "layouts/kit/PictureLoader.h"
#include "layouts/notifications/NoticeLayout.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::App {

using namespace Engine;

namespace {

constexpr int TileWidth = 64;
constexpr int TileHeight = 80;
constexpr int Faces = 6;

// A tile picture: an ivory face with a shaded edge and rounded corners, and a face mark
// (dots, bars, a ring, a cross, a diamond, a square) in dark ink.
PicturePtr MakeTile(int face)
{
    // Four bytes a pixel, row after row: red, green, blue, alpha.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(TileWidth * TileHeight * 4));
    for (int y = 0; y < TileHeight; ++y) {
        for (int x = 0; x < TileWidth; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * TileWidth + x) * 4)];
            // The distance to the nearer side, so that one test serves all four corners.
            const int cx = std::min(x, TileWidth - 1 - x);
            const int cy = std::min(y, TileHeight - 1 - y);
            // Cuts what lies outside a circle of radius 5 in each corner. Pixel (1, 1) gives 16 +
            // 16 = 32, over 25, and is cut; (2, 2) gives 9 + 9 = 18 and stays.
            const bool corner = cx < 5 && cy < 5 && (5 - cx) * (5 - cx) + (5 - cy) * (5 - cy) > 25;
            if (corner) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            const bool edge = x >= TileWidth - 6 || y >= TileHeight - 6;
            // The mark is centred on (29, 37), the middle of the face without its 6-pixel edge:
            // (64 - 6) / 2 and (80 - 6) / 2. Dividing by 20 and 26 makes the marks taller than
            // wide, like the tile.
            const float u = (static_cast<float>(x) - 29.0F) / 20.0F;
            const float v = (static_cast<float>(y) - 37.0F) / 26.0F;
            bool ink = false;
            switch (face) {
            case 0:
                // In both directions |u| and |v| pass from 0 to 0.3 and from 0.6 to 0.9, which
                // gives three rows of three blocks, the middle ones twice as wide or high because
                // the two halves meet at zero.
                ink = std::fmod(std::fabs(u) + 0.0F, 0.6F) < 0.3F && std::fmod(std::fabs(v), 0.6F) < 0.3F && std::fabs(u) < 0.9F && std::fabs(v) < 0.9F;
                break;
            case 1:
                // A bar starts at every half step of v. Adding 1 keeps the argument positive
                // within |v| < 0.85; fmod of a negative number is negative and would always pass
                // the < 0.22 test.
                ink = std::fabs(u) < 0.8F && std::fmod(v + 1.0F, 0.5F) < 0.22F && std::fabs(v) < 0.85F;
                break;
            case 2:
                // Inks where u * u + v * v lies between 0.3 and 0.6, a ring with radii of about
                // 0.55 and 0.77.
                ink = std::fabs(u * u + v * v - 0.45F) < 0.15F;
                break;
            case 3:
                ink = (std::fabs(u) < 0.15F || std::fabs(v) < 0.12F) && std::fabs(u) < 0.8F && std::fabs(v) < 0.8F;
                break;
            case 4:
                ink = std::fabs(u) + std::fabs(v) < 0.75F && std::fabs(u) + std::fabs(v) > 0.45F;
                break;
            default:
                ink = std::fabs(u) < 0.55F && std::fabs(v) < 0.55F && (std::fabs(u) > 0.35F || std::fabs(v) > 0.35F);
                break;
            }
            std::uint8_t r = 248;
            std::uint8_t g = 241;
            std::uint8_t b = 224;
            // The edge wins over ink, so a mark can never run into the shading.
            if (edge) {
                r = 196;
                g = 178;
                b = 140;
            } else if (ink) {
                r = 40;
                g = 60;
                b = 80;
            }
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        }
    }
    return std::make_shared<const Picture>("DemoTile" + std::to_string(face), TileWidth, TileHeight, std::move(pixels));
}

// Both anchors get the same point, so size is the object's own size and position is the offset of
// its centre from that point. Positive y goes up: what hangs from a top anchor has a negative y.
GameObject& Place(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& object = parent.AddChild(name);
    RectTransform& t = object.Transform();
    t.SetAnchors(anchor, anchor);
    t.SetAnchoredPosition(position);
    t.SetSizeDelta(size);
    return object;
}

// The text sits on a child stretched over the object, so a button's own object can carry its
// image. The presenter finds it by searching the children for a Text.
Text& Label(GameObject& object, const std::string& text, float size, TextAnchor alignment, Color colour)
{
    GameObject& holder = object.AddChild("Label");
    holder.Transform().Stretch();
    auto& label = holder.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(colour);
    return label;
}

// A button of the panel, its click bound to the presenter's handler.
template <auto Handler>
void MakeButton(GameObject& panel, const std::string& name, const std::string& text, float y, DemoPresenter& presenter)
{
    // Hangs from the middle of the panel's top, so y is the distance of the button's centre below
    // it. The name is the one the presenter looks up under "Panel/".
    GameObject& object = Place(panel, name, { 0.5F, 1.0F }, { 0.0F, y }, { 220.0F, 52.0F });
    object.AddComponent<Image>().SetColor(DemoScene::ButtonColor);
    object.AddComponent<Button>().OnClick().AddListener(Base::Bind<Handler>(&presenter));
    Label(object, text, 22.0F, TextAnchor::MiddleCenter, { 0.12F, 0.1F, 0.08F });
}

// Fills faces for the caller too, which takes the turned tile's picture from it afterwards.
void BuildBoard(GameObject& root, const DemoScene::Theme& theme, std::array<PicturePtr, Faces>& faces)
{
    // 18 by 8 tiles in six faces and six tints, left of the panel. With a theme, six of its
    // faces (a dragon, each suit, a wind, a flower) replace the drawn ones.
    const bool themed = theme.faces.size() == Faces;
    // All or nothing: a theme with any other number of faces is passed over and all six are drawn.
    for (int f = 0; f < Faces; ++f)
        faces[static_cast<std::size_t>(f)] = themed ? theme.faces[static_cast<std::size_t>(f)] : MakeTile(f);
    const std::array<Color, 6> tints { Color { 1.0F, 1.0F, 1.0F }, Color { 1.0F, 0.9F, 0.9F }, Color { 0.9F, 1.0F, 0.9F },
        Color { 0.9F, 0.93F, 1.0F }, Color { 1.0F, 1.0F, 0.82F }, Color { 0.95F, 0.9F, 1.0F } };
    // 972 by 528 is 18 columns of 54 and 8 rows of 66. With its centre at 506, the board starts 20
    // from the left side.
    GameObject& board = Place(root, "Board", { 0.0F, 0.5F }, { 506.0F, -8.0F }, { 972.0F, 528.0F });
    for (int n = 0; n < DemoScene::Tiles; ++n) {
        const int column = n % 18;
        const int row = n / 18;
        // Half a cell plus whole cells, counted from the lower left: tile 20 is in column 2, row
        // 1, at x = 27 + 108 = 135 and y = 33 + 66 = 99. Each tile is 2 smaller than its cell,
        // which leaves the gaps.
        GameObject& tile = Place(board, "Tile" + std::to_string(n), { 0.0F, 0.0F },
            { 27.0F + static_cast<float>(column) * 54.0F, 33.0F + static_cast<float>(row) * 66.0F }, { 52.0F, 64.0F });
        auto& image = tile.AddComponent<Image>();
        // The face moves on by one with each tile, as 7 % 6 is 1, and adding the row shifts each
        // row by one more, so no face stands directly above itself. Tile 20 gets (140 + 1) % 6 =
        // 3.
        image.SetPicture(faces[static_cast<std::size_t>((n * 7 + row) % Faces)]);
        // The tint changes every three tiles. A row of 18 runs through all six, so each column
        // keeps one tint.
        image.SetColor(tints[static_cast<std::size_t>((n / 3) % 6)]);
        // What the presenter's pulse drives.
        if (n == DemoScene::FirstPulsingTile || n == DemoScene::SecondPulsingTile)
            tile.AddComponent<Tweener>();
    }
}

void BuildPanel(GameObject& root, DemoPresenter& presenter, const PicturePtr& turnedFace)
{
    GameObject& panel = Place(root, "Panel", { 1.0F, 0.5F }, { -135.0F, 0.0F }, { 250.0F, 700.0F });
    panel.AddComponent<Image>().SetColor({ 0.0F, 0.0F, 0.0F, 0.35F });
    // The buttons are 52 high and 60 apart, which leaves gaps of 8.
    MakeButton<&DemoPresenter::HandleShowClicked>(panel, "Show", "Show", -36.0F, presenter);
    MakeButton<&DemoPresenter::HandleHideClicked>(panel, "Hide", "Hide", -96.0F, presenter);
    MakeButton<&DemoPresenter::HandleHintClicked>(panel, "Hint", "<b>Hint</b>", -156.0F, presenter);
    // The presenter rewrites this caption and Sound's on clicks with its own copies of the words,
    // so these must match its resting texts. Count's caption is read from the label and needs no
    // second copy.
    MakeButton<&DemoPresenter::HandleLockClicked>(panel, "Lock", "Lock <b>Hint</b>", -216.0F, presenter);
    MakeButton<&DemoPresenter::HandleCountClicked>(panel, "Count", "Count to <b>3</b>", -276.0F, presenter);
    MakeButton<&DemoPresenter::HandleSoundClicked>(panel, "Sound", "Sound: <b>normal</b>", -336.0F, presenter);

    GameObject& help = Place(panel, "Help", { 0.5F, 1.0F }, { 0.0F, -453.0F }, { 220.0F, 150.0F });
    Label(help,
        "<b>Show</b> and <b>Hide</b> an alert; <b>Hint</b> pulses two tiles; <b>Lock</b> holds Hint for three "
        "seconds; <b>Count</b> ends in an alert. F11 or Alt+Enter: full screen.",
        16.0F, TextAnchor::UpperLeft, { 0.9F, 0.9F, 0.85F });
    GameObject& status = Place(panel, "Status", { 0.5F, 1.0F }, { 0.0F, -552.0F }, { 220.0F, 36.0F });
    Label(status, "Clicks: <b>0</b>", 22.0F, TextAnchor::MiddleCenter, { 1.0F, 1.0F, 1.0F });

    // Turned pictures: a tile and a red seal, about their centres.
    GameObject& turned = Place(panel, "TurnedTile", { 0.5F, 0.0F }, { -50.0F, 80.0F }, { 64.0F, 80.0F });
    turned.Transform().SetRotation(-15.0F);
    turned.AddComponent<Image>().SetPicture(turnedFace);
    GameObject& seal = Place(panel, "Seal", { 0.5F, 0.0F }, { 55.0F, 80.0F }, { 60.0F, 60.0F });
    seal.Transform().SetRotation(30.0F);
    seal.AddComponent<Image>().SetColor({ 0.75F, 0.16F, 0.14F, 0.9F });
}

} // namespace

// The returned function owns the theme but holds only a pointer to the audio, which must outlive
// the function and the screens it builds.
Engine::Template DemoScene::Template(Theme theme, const DemoAudio& audio)
{
    return [theme = std::move(theme), audio = &audio](GameObject& root) {
        root.SetName("Demo");
        // The presenter before the surface, so that its input handler (which fits the
        // surface to the screen) runs before the surface's, which hit-tests the clicks.
        auto& presenter = root.AddComponent<DemoPresenter>(*audio);
        root.AddComponent<Canvas>().SetReferenceResolution({ 1280.0F, 720.0F });

        GameObject& background = root.AddChild("Background");
        background.Transform().Stretch();
        auto& backgroundImage = background.AddComponent<Image>();
        backgroundImage.SetColor({ 0.09F, 0.27F, 0.2F });
        // The background must not take clicks meant for the controls.
        backgroundImage.SetRaycastTarget(false);
        // The theme's picture loads in the background and covers the window once it is in.
        if (!theme.background.empty()) {
            GameObject& picture = background.AddChild("Picture");
            picture.Transform().Stretch();
            auto& pictureImage = picture.AddComponent<Image>();
            pictureImage.SetFit(ImageFit::Cover);
            pictureImage.SetRaycastTarget(false);
            // Starts disabled, so that no empty image hides the plain colour before the picture is
            // in.
            pictureImage.SetEnabled(false);
            picture.AddComponent<Layouts::PictureLoader>().SetPath(theme.background);
        }

        // BuildBoard must run before BuildPanel, which takes its turned tile from faces[2];
        // without a theme that is the ring.
        std::array<PicturePtr, Faces> faces;
        BuildBoard(root, theme, faces);

        // The title, bold and plain in one label.
        GameObject& title = Place(root, "Title", { 0.0F, 1.0F }, { 506.0F, -40.0F }, { 972.0F, 60.0F });
        Label(title, "<b>Quillory</b> engine demo", 40.0F, TextAnchor::MiddleLeft, { 0.97F, 0.93F, 0.8F });

        BuildPanel(root, presenter, faces[2]);

        // The click, played through the demo mixer's effects group.
        auto& click = root.AddChild("ClickSound").AddComponent<AudioSource>();
        // The presenter takes the first AudioSource it finds below the root, so another source
        // added ahead of this one could be played in its place.
        click.SetClip(audio->Click());
        click.SetOutputGroup(&audio->Effects());

        // The game's own alerts, last so that they draw over everything; their hooks wait
        // until this whole screen is built.
        Scene::Instantiate(Layouts::NoticeLayout::AlertTemplate(), root);
    };
}

} // namespace Korvanel::Games::Quillory::App
