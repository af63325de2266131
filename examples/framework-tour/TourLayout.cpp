/*
 * Builds the tour's object tree in code. TourLayout::Template returns a function that sets up the
 * canvas and then runs one builder for each layer: the screen, the banners, the news panel and the
 * rating dialog. The builders place objects by anchors and offsets, and hand the labels that
 * change to a presenter on the layer's root, while fixed texts are written in at once from the
 * context's locale helper. Buttons are bound to methods of those presenters. The context is only
 * read, and must be fully awake by then.
 */
#include "examples/framework-tour/TourLayout.h"

#include "common/app/KorvanelGamesAppNumber.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "examples/framework-tour/TourContext.h"
#include "examples/framework-tour/TourCrossPromotionAdGroupPresenter.h"
#include "examples/framework-tour/TourScene.h"
#include "examples/framework-tour/UITourPresenter.h"
#include "examples/framework-tour/UIWhatIsNewPresenter.h"
#include "layouts/framework/CrossPromotionLayout.h"
#include "layouts/framework/FrameworkLayoutKit.h"
#include "layouts/framework/RatingDialogLayout.h"
#include "layouts/kit/LayoutKit.h"

namespace Korvanel::Examples::FrameworkTour {

using namespace Korvanel::Games::Quillory::Layouts;
using Common::App::KorvanelGamesAppNumber;
using Common::Layouts::CrossPromotionLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using Label = UITourPresenter::Label;

namespace {

constexpr Color BackgroundColor { 0.10F, 0.12F, 0.16F };
constexpr Color CardColor { 0.16F, 0.18F, 0.23F };
// Also sets where the cards begin, through `top` in BuildScreen.
constexpr float HeaderHeight = 120.0F;
// The step from one row to the next as well as a row's height, so rows touch without overlapping.
constexpr float RowHeight = 44.0F;

// A child covering the part of `parent` between the anchors.
GameObject& Area(GameObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax)
{
    GameObject& object = parent.AddChild(std::move(name));
    object.Transform().SetAnchors(anchorMin, anchorMax);
    // A size delta of zero makes the object exactly as large as its anchored area.
    object.Transform().SetSizeDelta({ 0.0F, 0.0F });
    return object;
}

// A label across the top of `parent`, `row` rows down.
Engine::Text& AddRow(GameObject& parent, std::string name, int row, float size, Color color)
{
    GameObject& object = parent.AddChild(std::move(name));
    object.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    object.Transform().SetPivot({ 0.5F, 1.0F });
    // The pivot is on the top edge and y points up, so rows go down with a negative offset: row 2
    // starts 88 units below the top.
    object.Transform().SetAnchoredPosition({ 0.0F, -RowHeight * static_cast<float>(row) });
    object.Transform().SetSizeDelta({ 0.0F, RowHeight });
    return AddLabel(object, "", size, TextAnchor::MiddleLeft, color);
}

// A card between the anchors, inset by the margins, with its heading.
GameObject& AddCard(GameObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
    Vector2 offsetMax, const std::string& heading)
{
    GameObject& card = parent.AddChild(std::move(name));
    card.Transform().SetAnchors(anchorMin, anchorMax);
    // The offsets are measured from the matching anchors: positive ones in offsetMin and negative
    // ones in offsetMax move the edges inwards.
    card.Transform().SetOffsetMin(offsetMin);
    card.Transform().SetOffsetMax(offsetMax);
    auto& background = card.AddComponent<Engine::Image>();
    background.SetColor(CardColor);
    // The card is only a backdrop and takes no pointer hits.
    background.SetRaycastTarget(false);
    GameObject& accent = card.AddChild("Accent");
    accent.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    accent.Transform().SetPivot({ 0.5F, 1.0F });
    // Stretched across the width by its anchors, so only the height counts: a strip of 4 units
    // along the top edge.
    accent.Transform().SetSizeDelta({ 0.0F, 4.0F });
    accent.AddComponent<Engine::Image>().SetColor(Style::AccentColor);
    // The content, not the card, is returned, so whatever callers add stays inside the margin. Its
    // row 0 is taken by the heading, and callers must start below that.
    GameObject& content = Cover(card, "Content", Style::Margin);
    AddRow(content, "Heading", 0, Style::TitleSize, Style::AccentColor).SetText("<b>" + heading + "</b>");
    return content;
}

void BuildScreen(GameObject& screen, const TourContext& context)
{
    const auto& locale = context.LocaleHelper();
    screen.Transform().Stretch();
    screen.AddComponent<Engine::Image>().SetColor(BackgroundColor);
    // Made before the labels, since each one is handed to it as soon as it exists. They start out
    // empty; their text is the presenter's business.
    auto& presenter = screen.AddComponent<UITourPresenter>();
    screen.AddComponent<TourScene>();

    GameObject& header = screen.AddChild("Header");
    header.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    header.Transform().SetPivot({ 0.5F, 1.0F });
    // The anchors span the full width, so taking off two margins leaves one on each side.
    header.Transform().SetSizeDelta({ -2.0F * Style::Margin, HeaderHeight });
    // Narrower on a portrait surface, so that a long name stays clear of the clock.
    const bool landscape = context.Landscape();
    // The title gets the left three quarters of the header's upper half and the clock the last
    // quarter; the facts run along the whole lower half.
    GameObject& title = Area(header, "Title", { 0.0F, 0.5F }, { 0.75F, 1.0F });
    presenter.SetLabel(Label::Title,
        &AddLabel(title, "", Style::TitleSize * (landscape ? 1.4F : 1.15F), TextAnchor::LowerLeft, Style::PanelTextColor));
    GameObject& facts = Area(header, "Facts", { 0.0F, 0.0F }, { 1.0F, 0.5F });
    presenter.SetLabel(Label::Facts, &AddLabel(facts, "", Style::BodySize * 0.8F, TextAnchor::UpperLeft,
                                          Style::PanelTextColor.WithAlpha(0.7F)));
    GameObject& clock = Area(header, "Clock", { 0.75F, 0.5F }, { 1.0F, 1.0F });
    presenter.SetLabel(Label::Clock, &AddLabel(clock, "", Style::TitleSize * 1.4F, TextAnchor::LowerRight, Style::AccentColor));

    // Between the header and the banner: side by side, or one above the other.
    const float bottom = CrossPromotionLayout::Height + Style::Margin;
    // Negative because it is an offset from the top edge: 120 units of header and half a margin.
    const float top = -(HeaderHeight + Style::Margin / 2.0F);
    // Each card keeps half a margin from the dividing line, which makes the gap between the two a
    // whole one.
    const float half = Style::Margin / 2.0F;
    // Stacked cards divide at the middle of the screen raised by half of `bottom`, as the banner
    // takes its space from the lower card alone. With bottom 100 and half 10, the round's card
    // starts 60 above the middle and the records' card ends 40 above it, a gap of 20. Change the
    // offsets of both cards together.
    GameObject& round = landscape
        ? AddCard(screen, "Round", { 0.0F, 0.0F }, { 0.5F, 1.0F }, { Style::Margin, bottom }, { -half, top }, locale.GetText("round.title"))
        : AddCard(screen, "Round", { 0.0F, 0.5F }, { 1.0F, 1.0F }, { Style::Margin, half + bottom / 2.0F }, { -Style::Margin, top },
            locale.GetText("round.title"));
    GameObject& records = landscape
        ? AddCard(screen, "Records", { 0.5F, 0.0F }, { 1.0F, 1.0F }, { half, bottom }, { -Style::Margin, top }, locale.GetText("records.title"))
        : AddCard(screen, "Records", { 0.0F, 0.0F }, { 1.0F, 0.5F }, { Style::Margin, bottom }, { -Style::Margin, bottom / 2.0F - half },
            locale.GetText("records.title"));

    GameObject& status = Area(round, "Status", { 0.0F, 0.55F }, { 1.0F, 1.0F });
    // Pulls the top edge down by one row, to keep the status clear of the card's heading.
    status.Transform().SetOffsetMax({ 0.0F, -RowHeight });
    presenter.SetLabel(Label::Status, &AddLabel(status, "", Style::BodySize, TextAnchor::MiddleCenter, Style::PanelTextColor));
    // The title is left empty for the presenter, which receives the label below. The presenter
    // sits on an ancestor of the button, the object the click is bound to.
    GameObject& play = Common::Layouts::AddButton(round, "Play", { 0.5F, 0.5F }, { 0.0F, -20.0F }, { 300.0F, 88.0F }, "", true,
        Base::Bind<&UITourPresenter::HandlePlayButtonClicked>(&presenter));
    // Relies on AddButton making the title the button's first child, with the Text on that child
    // itself.
    Engine::Text* playTitle = play.Child(0).GetComponent<Engine::Text>();
    playTitle->SetFontSize(Style::TitleSize);
    presenter.SetLabel(Label::Play, playTitle);
    // One row along the card's bottom edge, held there by anchors and pivot however high the card
    // is.
    GameObject& last = round.AddChild("LastRound");
    last.Transform().SetAnchors({ 0.0F, 0.0F }, { 1.0F, 0.0F });
    last.Transform().SetPivot({ 0.5F, 0.0F });
    last.Transform().SetSizeDelta({ 0.0F, RowHeight });
    presenter.SetLabel(Label::LastRound, &AddLabel(last, "", Style::BodySize * 0.8F, TextAnchor::MiddleCenter,
                                              Style::PanelTextColor.WithAlpha(0.7F)));

    // The order here is the order on the card. Another label needs an entry here and a value in
    // UITourPresenter::Label.
    const std::pair<Label, const char*> rows[] { { Label::Best, "Best" }, { Label::Total, "Total" }, { Label::Fastest, "Fastest" },
        { Label::Rounds, "Rounds" }, { Label::Settings, "Settings" }, { Label::Hint, "Hint" } };
    // Row 0 is the heading. The six labels take rows 1 to 6, so Hint starts 264 units down and
    // ends at 308.
    int row = 1;
    for (const auto& [label, name] : rows) {
        const Color color = label == Label::Hint ? Style::AccentColor : Style::PanelTextColor;
        presenter.SetLabel(label, &AddRow(records, name, row++, Style::BodySize * 0.9F, color));
    }
}

void BuildBanners(GameObject& group, const TourContext& context)
{
    group.Transform().Stretch();
    auto& presenter = group.AddComponent<TourCrossPromotionAdGroupPresenter>();
    const auto& locale = context.LocaleHelper();
    const std::pair<KorvanelGamesAppNumber, Color> apps[] { { KorvanelGamesAppNumber::Tarnbel, { 0.36F, 0.62F, 0.42F } },
        { KorvanelGamesAppNumber::Quorith, { 0.45F, 0.52F, 0.86F } }, { KorvanelGamesAppNumber::Selvane, { 0.30F, 0.62F, 0.55F } },
        { KorvanelGamesAppNumber::Ulmira, { 0.80F, 0.52F, 0.72F } } };
    // The app's name serves as the object's name, as the banner's title and as the end of a text
    // key, so an app added to the list also needs a text under "banner." and its name. For an ad
    // of an app not listed here, the group presenter finds no banner.
    for (const auto& [app, color] : apps) {
        const std::string name = Common::App::ToString(app);
        presenter.AddBanner(app,
            CrossPromotionLayout::AddBanner(group, name, { name, locale.GetText("banner." + name), color }, locale.GetText("banner.get")));
    }
}

void BuildNews(GameObject& root, const TourContext& context)
{
    const auto& locale = context.LocaleHelper();
    root.Transform().Stretch();
    // The presenter goes on the root and not on the panel, so it stays on an active object while
    // the panel is hidden.
    auto& presenter = root.AddComponent<UIWhatIsNewPresenter>();
    GameObject& panel = Cover(root, "Panel");
    // Added before the box so that it lies behind it, over the whole panel.
    Cover(panel, "Scrim").AddComponent<Engine::Image>().SetColor(Style::ScrimColor);
    GameObject& box = Place(panel, "Box", { 0.5F, 0.5F }, {}, { 620.0F, 320.0F });
    box.AddComponent<Engine::Image>().SetColor(Style::PanelColor.WithAlpha(1.0F));
    GameObject& content = Cover(box, "Content", Style::Margin);
    GameObject& title = content.AddChild("Title");
    title.Transform().SetAnchors({ 0.0F, 1.0F }, { 1.0F, 1.0F });
    title.Transform().SetPivot({ 0.5F, 1.0F });
    title.Transform().SetSizeDelta({ 0.0F, 48.0F });
    // The presenter is given the locale helper's address along with the label, so the context has
    // to outlive the presenter's use of it.
    presenter.SetTitle(&AddLabel(title, "", Style::TitleSize, TextAnchor::MiddleCenter, Style::AccentColor), &locale);
    GameObject& message = content.AddChild("Message");
    message.Transform().Stretch();
    // Leaves the button's height and a margin free at the bottom; the 56 units at the top are the
    // title's 48 and a gap of 8.
    message.Transform().SetOffsetMin({ 0.0F, Style::TouchTarget + Style::Margin });
    message.Transform().SetOffsetMax({ 0.0F, -56.0F });
    AddLabel(message, locale.GetText("whatsnew.message"), Style::BodySize, TextAnchor::MiddleCenter, Style::PanelTextColor);
    Common::Layouts::AddButton(content, "GotIt", { 0.5F, 0.0F }, {}, { 240.0F, Style::TouchTarget }, locale.GetText("whatsnew.ok"),
        true, Base::Bind<&UIWhatIsNewPresenter::HandleGotItButtonClicked>(&presenter));
    // The news starts out hidden, and the presenter gets the panel so that it can be shown later.
    panel.SetActive(false);
    presenter.SetPanel(&panel);
}

Common::Layouts::RatingDialogLayout::Texts RatingTexts(const TourContext& context)
{
    const auto& locale = context.LocaleHelper();
    Common::Layouts::RatingDialogLayout::Texts texts;
    // The one text with a placeholder: it is filled with the application's name, the others are
    // used as they stand.
    texts.question = locale.Format("rating.question", { context.Application().ApplicationName() });
    texts.yes = locale.GetText("rating.yes");
    texts.no = locale.GetText("rating.no");
    texts.ratePrompt = locale.GetText("rating.ratePrompt");
    texts.rate = locale.GetText("rating.rate");
    texts.writePrompt = locale.GetText("rating.writePrompt");
    texts.write = locale.GetText("rating.write");
    texts.notNow = locale.GetText("rating.notNow");
    texts.thanks = locale.GetText("rating.thanks");
    return texts;
}

} // namespace

Engine::Template TourLayout::Template(const TourContext& context)
{
    // Nothing is built until the template is run. The lambda holds a reference to the context,
    // which must therefore still exist at that moment.
    return [&context](GameObject& root) {
        root.SetName("Canvas");
        auto& canvas = root.AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution({ ReferenceWidth, ReferenceHeight });
        canvas.SetMatchWidthOrHeight(MatchWidthOrHeight);
        // Later children are drawn over earlier ones, so this order puts the banners above the
        // screen, the news above both and the rating dialog on top.
        BuildScreen(root.AddChild("Tour"), context);
        BuildBanners(root.AddChild("CrossPromotion"), context);
        BuildNews(root.AddChild("WhatIsNew"), context);
        // The dialog's layout is a template too; it is made with the texts and run at once on the
        // new child.
        Common::Layouts::RatingDialogLayout::Template(RatingTexts(context))(root.AddChild(""));
    };
}

} // namespace Korvanel::Examples::FrameworkTour
