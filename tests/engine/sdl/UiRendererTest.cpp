#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int Width = 200;
constexpr int Height = 100;

struct Rgb {
    int r, g, b;
};

// A surface of the window's size with a software renderer on it: the backend's drawing
// path without a window.
class Target {
public:
    Target()
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Target()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // (x, y) from the top left, as the window counts.
    [[nodiscard]] Rgb At(int x, int y) const
    {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        const Uint32 p = row[x];
        return { static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF) };
    }
    [[nodiscard]] int Differences(const Target& other) const
    {
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Rgb a = At(x, y);
                const Rgb b = other.At(x, y);
                if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2)
                    ++count;
            }
        }
        return count;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

class UiRendererTest : public ::testing::Test {
protected:
    UiRendererTest()
        : text(FontFiles::Find(QUILLORY_ASSETS_DIR))
        , painter(text)
    {
        world.SetScreenSize({ static_cast<float>(Width), static_cast<float>(Height) });
        GameObject& surface = world.CreateObject("Canvas");
        surface.AddComponent<Canvas>().SetReferenceResolution({ static_cast<float>(Width), static_cast<float>(Height) });
        canvas = &surface;
        painter.SetRenderer(target.renderer);
    }
    ~UiRendererTest() override { painter.SetRenderer(nullptr); }

    GameObject& Box(GameObject& parent, Vector2 centre, Vector2 size, Color colour)
    {
        GameObject& object = parent.AddChild("Box");
        object.Transform().SetAnchors(Vector2::Zero(), Vector2::Zero());
        object.Transform().SetAnchoredPosition(centre);
        object.Transform().SetSizeDelta(size);
        object.AddComponent<Image>().SetColor(colour);
        return object;
    }
    const DirtyRegion& Draw() { return painter.Draw(world, Width, Height); }

    // The same tree drawn whole by a renderer of its own.
    int DifferencesFromAFreshDraw()
    {
        Target fresh;
        UiRenderer other(text);
        other.SetRenderer(fresh.renderer);
        other.Draw(world, Width, Height);
        other.SetRenderer(nullptr);
        return target.Differences(fresh);
    }

    TextLayout text;
    World world;
    GameObject* canvas = nullptr;
    Target target;
    UiRenderer painter;
};

TEST_F(UiRendererTest, PlacesTintsAndStacksImagesWithYUp)
{
    Box(*canvas, { 25.0F, 25.0F }, { 50.0F, 50.0F }, { 1.0F, 0.0F, 0.0F });
    // A later child draws over an earlier one.
    Box(*canvas, { 50.0F, 25.0F }, { 20.0F, 20.0F }, { 0.0F, 0.0F, 1.0F });
    GameObject& faded = Box(*canvas, { 150.0F, 75.0F }, { 20.0F, 20.0F }, Color::White());
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5F);
    Draw();

    const Rgb lowerLeft = target.At(10, 90);
    EXPECT_EQ(lowerLeft.r, 255);
    EXPECT_EQ(lowerLeft.b, 0);
    EXPECT_EQ(target.At(10, 10).r, 0) << "UI y is up: nothing in the upper left";
    EXPECT_EQ(target.At(45, 75).b, 255);
    EXPECT_NEAR(target.At(150, 25).g, 128, 2) << "group alpha halves white over black";
}

TEST_F(UiRendererTest, PicturesKeepTheirTopRowOnTopAndTurnAboutTheirCentre)
{
    // Two rows: red over green.
    std::vector<std::uint8_t> pixels { 255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255 };
    auto rows = std::make_shared<const Picture>("Rows", 2, 2, pixels);
    GameObject& picture = Box(*canvas, { 50.0F, 50.0F }, { 40.0F, 40.0F }, Color::White());
    picture.GetComponent<Image>()->SetPicture(rows);
    GameObject& bar = Box(*canvas, { 150.0F, 50.0F }, { 60.0F, 8.0F }, Color::White());
    bar.Transform().SetRotation(90.0F);
    Draw();

    EXPECT_EQ(target.At(50, 40).r, 255);
    EXPECT_EQ(target.At(50, 60).g, 255);
    EXPECT_EQ(target.At(150, 25).r, 255) << "a bar turned upright";
    EXPECT_EQ(target.At(175, 50).r, 0);
}

TEST_F(UiRendererTest, RedrawsOnlyWhatChangedAndMatchesAFreshDraw)
{
    for (int i = 0; i < 8; ++i)
        Box(*canvas, { 12.0F + static_cast<float>(i) * 25.0F, 50.0F }, { 20.0F, 30.0F }, { 0.9F, 0.8F, 0.6F });
    GameObject& moving = Box(*canvas, { 40.0F, 20.0F }, { 10.0F, 10.0F }, { 0.0F, 1.0F, 0.0F });
    ASSERT_EQ(Draw().Count(), 1U);
    EXPECT_EQ(Draw().Count(), 0U) << "nothing changed, nothing drawn";

    moving.Transform().SetAnchoredPosition({ 160.0F, 80.0F });
    moving.Transform().SetLocalScale({ 1.5F, 1.5F });
    const DirtyRegion& dirty = Draw();
    ASSERT_EQ(dirty.Count(), 2U);
    EXPECT_LT(dirty.Area(), Width * Height / 10);
    EXPECT_EQ(DifferencesFromAFreshDraw(), 0);

    // Removing and hiding are changes too.
    moving.SetActive(false);
    canvas->Child(3).GetComponent<Image>()->SetColor({ 0.2F, 0.2F, 0.9F });
    Draw();
    EXPECT_EQ(DifferencesFromAFreshDraw(), 0);
}

TEST_F(UiRendererTest, PicturesLeavingAndArrivingMarkOnlyTheirOwnPlaces)
{
    // A row of pictures and a layer drawn over them, as a board with its effects.
    GameObject& row = canvas->AddChild("Row");
    row.Transform().Stretch();
    for (int i = 0; i < 8; ++i)
        Box(row, { 12.0F + static_cast<float>(i) * 25.0F, 50.0F }, { 20.0F, 30.0F }, { 0.9F, 0.8F, 0.6F });
    GameObject& over = canvas->AddChild("Over");
    over.Transform().Stretch();
    Box(*canvas, { 100.0F, 90.0F }, { 200.0F, 10.0F }, { 0.1F, 0.1F, 0.1F });
    Draw();

    // Two leave the row and one arrives over it, elsewhere: three small places (each a
    // pixel wider all round), not the whole row after the first that left.
    row.Child(1).SetActive(false);
    row.Child(5).SetActive(false);
    Box(over, { 185.0F, 20.0F }, { 10.0F, 10.0F }, { 0.0F, 1.0F, 0.0F });
    const DirtyRegion& dirty = Draw();
    EXPECT_EQ(dirty.Count(), 3U);
    EXPECT_LE(dirty.Area(), 2 * 22 * 32 + 12 * 12);
    EXPECT_EQ(DifferencesFromAFreshDraw(), 0);

    // They come back at their places while one in the row changes colour.
    row.Child(1).SetActive(true);
    row.Child(5).SetActive(true);
    row.Child(3).GetComponent<Image>()->SetColor({ 0.2F, 0.2F, 0.9F });
    over.Child(0).SetActive(false);
    EXPECT_LE(Draw().Area(), 3 * 22 * 32 + 12 * 12);
    EXPECT_EQ(DifferencesFromAFreshDraw(), 0);

    // A change everywhere is still drawn whole.
    for (std::size_t i = 0; i < row.ChildCount(); ++i)
        row.Child(i).GetComponent<Image>()->SetColor({ 0.5F, 0.1F, 0.1F });
    Draw();
    EXPECT_EQ(DifferencesFromAFreshDraw(), 0);
}

TEST_F(UiRendererTest, LabelsAlignAndWrapInTheirRectangle)
{
    auto label = [&](Vector2 centre, const char* text, TextAnchor alignment) {
        GameObject& object = canvas->AddChild("Label");
        object.Transform().SetAnchors(Vector2::Zero(), Vector2::Zero());
        object.Transform().SetAnchoredPosition(centre);
        object.Transform().SetSizeDelta({ 90.0F, 44.0F });
        auto& added = object.AddComponent<Text>();
        added.SetText(text);
        added.SetFontSize(14.0F);
        added.SetAlignment(alignment);
    };
    auto ink = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += target.At(x, y).r > 100 ? 1 : 0;
        return count;
    };
    label({ 50.0F, 75.0F }, "<b>Hi</b>", TextAnchor::UpperRight);
    label({ 150.0F, 75.0F }, "one two three four five six", TextAnchor::UpperLeft);
    Draw();
    // Upper right: ink in the right half of the upper left rectangle only.
    EXPECT_GT(ink(70, 3, 95, 22), 0);
    EXPECT_EQ(ink(5, 3, 60, 53), 0);
    // Wrapped: a second line below the first.
    EXPECT_GT(ink(105, 3, 195, 20), 0);
    EXPECT_GT(ink(105, 20, 195, 40), 0);
}

} // namespace

TEST_F(UiRendererTest, ACoveringPictureKeepsItsShapeAndIsCroppedEvenly)
{
    // Thirds of red, green and blue across, into a square: covering shows the green third
    // whole; stretching shows all three.
    std::vector<std::uint8_t> pixels;
    for (int x = 0; x < 30; ++x) {
        const int third = x / 10;
        pixels.insert(pixels.end(), { static_cast<std::uint8_t>(third == 0 ? 255 : 0), static_cast<std::uint8_t>(third == 1 ? 255 : 0),
                                        static_cast<std::uint8_t>(third == 2 ? 255 : 0), 255 });
    }
    const auto thirds = std::make_shared<const Picture>("Thirds", 30, 1, pixels);
    GameObject& covering = Box(*canvas, { 50.0F, 50.0F }, { 90.0F, 90.0F }, Color::White());
    covering.GetComponent<Image>()->SetPicture(thirds);
    covering.GetComponent<Image>()->SetFit(ImageFit::Cover);
    GameObject& stretched = Box(*canvas, { 150.0F, 50.0F }, { 90.0F, 90.0F }, Color::White());
    stretched.GetComponent<Image>()->SetPicture(thirds);
    Draw();

    for (const int x : { 7, 50, 93 }) {
        const Rgb covered = target.At(x, 50);
        EXPECT_EQ(covered.g, 255) << "covering, x " << x;
        EXPECT_EQ(covered.r + covered.b, 0) << "covering, x " << x;
    }
    EXPECT_EQ(target.At(110, 50).r, 255);
    EXPECT_EQ(target.At(150, 50).g, 255);
    EXPECT_EQ(target.At(190, 50).b, 255);
}

TEST_F(UiRendererTest, ATextureIsThePicturesOneCopyAndGivesItBackWhenItGoes)
{
    // Eight colours, the last one clear.
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8; ++i)
        pixels.insert(pixels.end(), { static_cast<std::uint8_t>(30 * i), static_cast<std::uint8_t>(250 - 30 * i), 77,
                                        static_cast<std::uint8_t>(i == 7 ? 0 : 255) });
    auto picture = std::make_shared<const Picture>("Pattern", 4, 2, pixels);
    Box(*canvas, { 50.0F, 50.0F }, { 40.0F, 20.0F }, Color::White()).GetComponent<Image>()->SetPicture(picture);
    Draw();
    EXPECT_FALSE(picture->HasPixels()) << "released once uploaded";
    EXPECT_EQ(Draw().Count(), 0U) << "drawn from the texture alone";

    // A renderer that goes (the window closing) hands the pixels back exactly, clear ones
    // included, and the next renderer uploads them again.
    painter.SetRenderer(nullptr);
    ASSERT_TRUE(picture->HasPixels());
    EXPECT_EQ(picture->Pixels(), pixels);
    SDL_FillRect(target.surface, nullptr, 0);
    painter.SetRenderer(target.renderer);
    Draw();
    EXPECT_FALSE(picture->HasPixels());
    const Rgb topLeft = target.At(35, 45);
    EXPECT_EQ(topLeft.r, 0);
    EXPECT_EQ(topLeft.g, 250);
    EXPECT_EQ(topLeft.b, 77);
}

TEST_F(UiRendererTest, APictureInAFreedPicturesTextureIsDrawnAfresh)
{
    auto plain = [](std::uint8_t r, std::uint8_t g) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 4; ++i)
            pixels.insert(pixels.end(), { r, g, 0, 255 });
        return std::make_shared<const Picture>("Plain", 2, 2, pixels);
    };
    Image& image = *Box(*canvas, { 50.0F, 50.0F }, { 40.0F, 40.0F }, Color::White()).GetComponent<Image>();
    image.SetPicture(plain(255, 0));
    Draw();
    ASSERT_EQ(target.At(50, 50).r, 255);

    // The red picture goes with its image's change: the green one of its size fills its
    // texture, and the frame must still see the change.
    image.SetPicture(plain(0, 255));
    EXPECT_GT(Draw().Count(), 0U);
    EXPECT_EQ(target.At(50, 50).g, 255);
    EXPECT_EQ(target.At(50, 50).r, 0);
}

// The software renderer draws a picture from a copy scaled once to its drawn size, averaged
// over the area each pixel covers: a one-pixel checker halved reads as an even grey, where
// picking pixels would give black and white. A clear pixel's own colour must not bleed, and
// a tint baked into a copy must come out as the tint drawn.
TEST_F(UiRendererTest, AnOpaqueMiddleIsCopiedAndTheRimAroundItBlended)
{
    // A tile's shape: a clear corner, a half-clear rim of red, an opaque green middle; at
    // half size it is drawn from its copy, the middle copied and the rim blended apart.
    std::vector<std::uint8_t> tile;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool rim = x < 4 || x >= 36 || y < 4 || y >= 36;
            const bool corner = x < 4 && y < 4;
            tile.insert(tile.end(), rim ? std::initializer_list<std::uint8_t> { 255, 0, 0, static_cast<std::uint8_t>(corner ? 0 : 128) }
                                        : std::initializer_list<std::uint8_t> { 0, 255, 0, 255 });
        }
    Box(*canvas, { 50.0F, 50.0F }, { 20.0F, 20.0F }, Color::White())
        .GetComponent<Image>()
        ->SetPicture(std::make_shared<const Picture>("Tile", 40, 40, tile));
    Draw();
    // The box spans 40..60 by 40..60 in the window; its copy is 20 by 20, the rim 2 wide.
    const struct {
        int x, y;
        Rgb expected;
    } points[] = {
        { 40, 40, { 0, 0, 0 } }, // the clear corner shows what was under it
        { 50, 41, { 128, 0, 0 } }, // the rim's last pixels about the middle, half red over black
        { 41, 50, { 128, 0, 0 } },
        { 58, 50, { 128, 0, 0 } },
        { 50, 58, { 128, 0, 0 } },
        { 42, 42, { 0, 255, 0 } }, // the middle's first and last pixels
        { 57, 57, { 0, 255, 0 } },
        { 42, 57, { 0, 255, 0 } },
        { 39, 50, { 0, 0, 0 } }, // nothing drawn beside it
        { 60, 50, { 0, 0, 0 } },
        { 50, 60, { 0, 0, 0 } },
    };
    for (const auto& p : points) {
        const Rgb got = target.At(p.x, p.y);
        EXPECT_NEAR(got.r, p.expected.r, 2) << p.x << "," << p.y;
        EXPECT_EQ(got.g, p.expected.g) << p.x << "," << p.y;
        EXPECT_EQ(got.b, p.expected.b) << p.x << "," << p.y;
    }
}

TEST_F(UiRendererTest, APictureThatCanBeDecodedAgainIsKeptAsItsCopies)
{
    // Opaque stripes, a column red, a column blue: averaged at half size, purple.
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            stripes.insert(stripes.end(), { static_cast<std::uint8_t>(x % 2 == 0 ? 255 : 0), 0, static_cast<std::uint8_t>(x % 2 == 0 ? 0 : 255), 255 });
    int decodes = 0;
    auto picture = std::make_shared<const Picture>("Stripes", 40, 40, stripes, [&decodes, &stripes] {
        ++decodes;
        return stripes;
    });
    Image& image = *Box(*canvas, { 50.0F, 50.0F }, { 20.0F, 20.0F }, Color::White()).GetComponent<Image>();
    image.SetPicture(picture);
    Draw();
    EXPECT_FALSE(picture->HasPixels()) << "let go once copied, with no texture of its own";
    EXPECT_EQ(decodes, 0) << "the first copy is made from the pixels in memory";
    EXPECT_NEAR(target.At(50, 50).r, 128, 2);
    EXPECT_NEAR(target.At(50, 50).b, 128, 2);

    // A new size stands in scaled from the old copy, then settles into a copy decoded afresh.
    image.Transform().SetSizeDelta({ 10.0F, 10.0F });
    Draw();
    EXPECT_NEAR(target.At(50, 50).r, 128, 40) << "drawn at once";
    for (int frame = 0; frame < 12; ++frame)
        Draw();
    EXPECT_EQ(decodes, 1);
    EXPECT_NEAR(target.At(50, 50).r, 128, 2);
    EXPECT_NEAR(target.At(50, 50).b, 128, 2);

    // Drawn as it is, it gets its texture, from the file again.
    image.Transform().SetSizeDelta({ 40.0F, 40.0F });
    Draw();
    EXPECT_EQ(decodes, 2);
    EXPECT_FALSE(picture->HasPixels());
    for (const auto& [x, red] : { std::pair { 30, true }, std::pair { 31, false }, std::pair { 50, true } }) {
        EXPECT_EQ(target.At(x, 50).r, red ? 255 : 0) << x;
        EXPECT_EQ(target.At(x, 50).b, red ? 0 : 255) << x;
    }
}

TEST_F(UiRendererTest, AScaledPictureIsAveragedOverWhatEachPixelCovers)
{
    std::vector<std::uint8_t> checker;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const auto v = static_cast<std::uint8_t>((x + y) % 2 == 0 ? 255 : 0);
            checker.insert(checker.end(), { v, v, v, 255 });
        }
    // Opaque red beside clear green, column by column.
    std::vector<std::uint8_t> edge;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            edge.insert(edge.end(), x == 0 ? std::initializer_list<std::uint8_t> { 255, 0, 0, 255 } : std::initializer_list<std::uint8_t> { 0, 255, 0, 0 });
    Image& image = *Box(*canvas, { 50.0F, 50.0F }, { 20.0F, 20.0F }, Color::White()).GetComponent<Image>();
    image.SetPicture(std::make_shared<const Picture>("Checker", 40, 40, checker));
    Box(*canvas, { 150.0F, 50.0F }, { 1.0F, 1.0F }, Color::White())
        .GetComponent<Image>()->SetPicture(std::make_shared<const Picture>("Edge", 2, 2, edge));
    // Tinted (a blocked tile darkened), the same picture's copy holds the tint.
    Box(*canvas, { 100.0F, 50.0F }, { 20.0F, 20.0F }, { 0.5F, 1.0F, 0.25F })
        .GetComponent<Image>()->SetPicture(image.GetPicture());
    for (int frame = 0; frame < 12; ++frame)
        Draw();
    EXPECT_NEAR(target.At(100, 50).r, 64, 2);
    EXPECT_NEAR(target.At(100, 50).g, 128, 2);
    EXPECT_NEAR(target.At(100, 50).b, 32, 2);
    for (const auto& [x, y] : { std::pair { 41, 41 }, std::pair { 50, 50 }, std::pair { 58, 55 } }) {
        EXPECT_NEAR(target.At(x, y).r, 128, 2) << x << "," << y;
        EXPECT_NEAR(target.At(x, y).g, 128, 2) << x << "," << y;
    }
    EXPECT_NEAR(target.At(150, 50).r, 128, 2);
    EXPECT_EQ(target.At(150, 50).g, 0) << "the clear pixel's green leaks into the edge";

    // A new size (a window resize) is drawn at once, and once it has settled, averaged
    // again; until then the renderer asks for the frames that settle it.
    EXPECT_FALSE(painter.Settling());
    image.Transform().SetSizeDelta({ 10.0F, 10.0F });
    int settlingFrames = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Draw();
        settlingFrames += painter.Settling() ? 1 : 0;
    }
    EXPECT_FALSE(painter.Settling());
    EXPECT_GT(settlingFrames, 0);
    EXPECT_LT(settlingFrames, 12);
    for (const auto& [x, y] : { std::pair { 46, 46 }, std::pair { 50, 50 }, std::pair { 53, 52 } })
        EXPECT_NEAR(target.At(x, y).r, 128, 2) << x << "," << y;
}
