/*
 * Checks where layout groups place their children and how a fitter sizes the panel around them.
 * LayoutTest builds panels whose corner lies at the world origin, so the world corners of a child
 * can be compared with sums of padding, spacing and sizes. Most expectations are read straight
 * after a change, because asking for corners or a rect has to bring the layout up to date by
 * itself. The last test does the reverse: it reads plain local positions, which show what a
 * frame's refresh has stored.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiTestScene.h"

using namespace engine;
using namespace testing_support;

namespace {

// AddChild leaves the flexible width unset, so children do not take spare room unless a test asks
// for it. Its widths count only in a group that controls the children's width.
class LayoutTest : public UiTestScene {
protected:
    // A root panel of `size` with its bottom-left corner at the origin, so world coordinates read
    // as positions inside it.
    RectTransform& MakePanel(Vector2 size) {
        RectTransform& panel = RectOf(GameObject::CreateWith<RectTransform>("Panel"));
        panel.SetPivot({0, 0});
        panel.SetSizeDelta(size);
        return panel;
    }
    LayoutElement& AddChild(RectTransform& parent, const std::string& name, float minWidth,
                            float preferredWidth) {
        GameObject& child = GameObject::CreateWith<RectTransform>(name, &parent);
        auto& element = child.AddComponent<LayoutElement>();
        element.SetMinWidth(minWidth);
        element.SetPreferredWidth(preferredWidth);
        element.SetPreferredHeight(40);
        return element;
    }
    // Left and right edge of a child, from the panel's left.
    static Vector2 Span(const LayoutElement& element) {
        // Corner 0 is the bottom left and corner 2 the top right, so their x values are the two
        // edges. Reading them also triggers any layout still due.
        const auto corners = RectOf(element.gameObject()).GetWorldCorners();
        return {corners[0].x, corners[2].x};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenByPreferenceFlexibilityAndAlignment) {
    struct Case {
        const char* name;
        float panelWidth;
        TextAnchor alignment;
        float secondFlexible;
        Vector2 first, second;
    };
    // Padding 10 on each side, spacing 10; preferred widths 50 and 70, minimum 20 each.
    const Case cases[] = {
        {"room to spare, left", 300, TextAnchor::UpperLeft, -1, {10, 60}, {70, 140}},
        {"room to spare, centred", 300, TextAnchor::MiddleCenter, -1, {85, 135}, {145, 215}},
        {"room to spare, right", 300, TextAnchor::LowerRight, -1, {160, 210}, {220, 290}},
        {"flexible takes the rest", 300, TextAnchor::MiddleCenter, 1, {10, 60}, {70, 290}},
        {"short: between minimum and preferred", 100, TextAnchor::UpperLeft, -1, {10, 41.25f}, {51.25f, 90}},
        {"too short: minimum sizes overflow", 40, TextAnchor::UpperLeft, -1, {10, 30}, {40, 60}},
    };
    // Width 300 leaves 280 inside the padding, and the children need 50 + 10 + 70 = 130. The spare
    // 150 moves them by 75 when centred, by 150 to the right, or goes to the flexible child. Width
    // 100 leaves 70 for children that want 120 and need 40, so each gets 30 / 80 = 0.375 of the
    // way from minimum to preferred: 31.25 and 38.75. Width 40 is below the minimums, and the
    // second child runs past the panel's edge at 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& panel = MakePanel({c.panelWidth, 100});
        auto& group = panel.gameObject().AddComponent<HorizontalLayoutGroup>();
        group.padding = {10, 10, 5, 5};
        group.spacing = 10;
        group.childControlWidth = true;
        group.childControlHeight = true;
        group.childForceExpandWidth = false;
        group.childForceExpandHeight = false;
        group.childAlignment = c.alignment;
        LayoutElement& first = AddChild(panel, "First", 20, 50);
        LayoutElement& second = AddChild(panel, "Second", 20, 70);
        // The -1 in the table stands for no flexible width; in those rows the second child does
        // not grow past its preferred 70.
        second.SetFlexibleWidth(c.secondFlexible);

        ExpectNear(Span(first), c.first);
        ExpectNear(Span(second), c.second);
        Object::Destroy(panel.gameObject());
        // The frame lets the destroyed panel go before the next case builds its own.
        test.RunFrames(1);
    }
}

TEST_F(LayoutTest, CrossAxisFillsOrKeepsPreferredHeightAndAlignment) {
    RectTransform& panel = MakePanel({300, 100});
    auto& group = panel.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The last two values are the top and bottom padding, which leave 5 to 95 of the height.
    group.padding = {10, 10, 5, 5};
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = false;
    LayoutElement& child = AddChild(panel, "Child", 20, 50);

    auto verticalSpan = [&] {
        const auto corners = RectOf(child.gameObject()).GetWorldCorners();
        return Vector2(corners[0].y, corners[2].y);
    };
    ExpectNear(verticalSpan(), {5, 95});  // force-expanded to the padded height
    group.childForceExpandHeight = false;
    group.childAlignment = TextAnchor::MiddleLeft;
    // The 90 inside the padding exceeds the preferred 40 by 50, so 25 stays free on each side and
    // the child starts at 5 + 25 = 30.
    ExpectNear(verticalSpan(), {30, 70});  // preferred 40, centred
    group.childAlignment = TextAnchor::UpperLeft;
    ExpectNear(verticalSpan(), {55, 95});
}

TEST_F(LayoutTest, LayoutFollowsChangesWithoutWaitingForAFrame) {
    RectTransform& panel = MakePanel({300, 100});
    auto& group = panel.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childForceExpandWidth = false;
    LayoutElement& first = AddChild(panel, "First", 0, 50);
    LayoutElement& second = AddChild(panel, "Second", 0, 70);
    LayoutElement& third = AddChild(panel, "Third", 0, 30);
    // With no padding or spacing, the third child starts where the other two end, at 50 + 70.
    ExpectNear(Span(third), {120, 150});

    first.SetPreferredWidth(80);  // as a tween of the preferred width would
    ExpectNear(Span(third), {150, 180});
    second.gameObject().SetActive(false);
    ExpectNear(Span(third), {80, 110});
    second.gameObject().SetActive(true);
    // Active again but ignored, the second child must take no room, so the result equals that of
    // the inactive one.
    second.SetIgnoreLayout(true);
    ExpectNear(Span(third), {80, 110});
    second.SetIgnoreLayout(false);
    RectOf(third.gameObject()).SetAsFirstSibling();
    ExpectNear(Span(third), {0, 30});
    group.reverseArrangement = true;
    // The siblings now run Third, First, Second. Reversed, Second takes 70 and First 80, so Third
    // starts at 150.
    ExpectNear(Span(third), {150, 180});
}

TEST_F(LayoutTest, VerticalGroupStacksUncontrolledChildrenAndFitterWrapsThem) {
    RectTransform& panel = MakePanel({200, 500});
    // The height is not controlled, so each row keeps its own 30 and the group sets positions
    // alone. With the spacing of 5, rows are 35 apart.
    auto& group = panel.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {0, 0, 10, 20};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    group.childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        RectTransform& row = RectOf(GameObject::CreateWith<RectTransform>("Row" + std::to_string(i), &panel));
        row.SetSizeDelta({100, 30});
        rows.push_back(&row);
    }
    // Rows keep their size; from the top: 10, 45, 80.
    for (int i = 0; i < 3; ++i) {
        const auto corners = rows[size_t(i)]->GetWorldCorners();
        EXPECT_NEAR(corners[1].y, 500 - 10 - 35 * i, 1e-3f) << i;
        // (200 - 100) / 2 leaves 50 on either side.
        EXPECT_NEAR(corners[0].x, 50, 1e-3f) << i;  // centred across
    }

    auto& fitter = panel.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The fitter replaces the height of 500 with what the group needs: padding, three rows and two
    // gaps, 130 in all. Hiding a row also removes its gap, which leaves 95.
    EXPECT_NEAR(panel.rect().height, 10 + 30 * 3 + 5 * 2 + 20, 1e-3f);
    rows[2]->gameObject().SetActive(false);
    EXPECT_NEAR(panel.rect().height, 10 + 30 * 2 + 5 + 20, 1e-3f);
    // The panel's pivot is at the bottom, so shrinking lowers its top edge from 500 to 95, and the
    // first row has to follow it down.
    EXPECT_NEAR(rows[0]->GetWorldCorners()[1].y, 95 - 10, 1e-3f);
}

// The frame's refresh walks the canvases' trees again only after something that can leave an
// element out of date; reading the plain transform values after a frame shows it placed them.
TEST_F(LayoutTest, TheFrameRefreshPlacesElementsCreatedOrShownSinceTheLastOne) {
    GameObject& canvas = MakeCanvas("Canvas");
    RectTransform& panel = RectOf(GameObject::CreateWith<RectTransform>("Panel", &canvas.transform()));
    panel.SetPivot({0, 0});
    panel.SetSizeDelta({200, 100});
    GameObject& hidden = GameObject::CreateWith<RectTransform>("Hidden", &panel);
    // Stretched over the panel with the same pivot, so a child inside it has the same expected
    // position, (100, 50), as one directly under the panel.
    RectOf(hidden).SetAnchors({0, 0}, {1, 1});
    RectOf(hidden).SetSizeDelta({0, 0});
    RectOf(hidden).SetPivot({0, 0});
    hidden.SetActive(false);
    // Lets the set-up settle, so that a later refresh can be put down to the new element alone.
    test.RunFrames(3);

    // Centre anchors under the off-centre pivot: the new element belongs at (100, 50).
    RectTransform& created = RectOf(GameObject::CreateWith<RectTransform>("Created", &panel));
    // The plain value is still zero here, which proves that the next frame did the placing and not
    // the creation.
    EXPECT_EQ(created.localPosition(), Vector3(0, 0, 0));
    test.RunFrames(1);
    EXPECT_EQ(created.localPosition(), Vector3(100, 50, 0));

    RectTransform& late = RectOf(GameObject::CreateWith<RectTransform>("Late", &hidden.transform()));
    // These frames pass while the parent is hidden, using up any refresh that creating the element
    // called for. Showing the parent must then be enough to cause another.
    test.RunFrames(2);
    hidden.SetActive(true);
    test.RunFrames(1);
    EXPECT_EQ(late.localPosition(), Vector3(100, 50, 0));
}

}  // namespace
