// The captions the caption dialog makes from a plant for each set of options,
// how "Apply" again reuses them, which are shown, the painting's segments and
// tying a free caption to its nearest node.
//
//   10 (0,0,0) -pipe x 1000- 20 -valve "GV-1" x 400- 30 -expansion joint (no
//   name) x 200- 40 -flexible "F" x 100- 50 -pipe y 1000- 60
//   positions: 0 pipe@10, 1 valve@20, 2 joint@30, 3 flex@40, 4 pipe@50, 5 end@60
// A named anchor "A1" stands on node 10, an unnamed weld on node 20. Captions
// also go through the saved view's text and back.

#include "model/Plant.h"
#include "model/Painting.h"
#include "model/captions/CaptionGenerator.h"
#include "model/captions/SavedCaptions.h"
#include "tools/writer/LargePlant.h"
#include "tools/writer/PlantBuilder.h"
#include "tools/writer/SupportWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the plant the file's opening comment describes and loads it. Returns null if loading
// fails, which every test asserts against.
std::unique_ptr<Plant> LoadPlant()
{
    tvw::PlantLayout p;
    p.systems = {"SYS"};
    p.materials = {"STEEL"};
    p.sections = {{"P", 200.0f, 10.0f, "STEEL", false}};
    tvw::PlantBranch b;
    b.startNode = "10";
    b.elements = {tvw::plantPipe("20", {1, 0, 0}, 1000.0, "P"),
                  tvw::plantValve("30", {1, 0, 0}, 400.0, "P", "GV-1"),
                  tvw::plantExpansionJoint("40", {1, 0, 0}, 200.0, "P", ""),
                  tvw::plantFlexible("50", {1, 0, 0}, 100.0, "F"),
                  tvw::plantPipe("60", {0, 1, 0}, 1000.0, "P")};
    p.branches = {b};
    tvw::PlantBuilder builder(p);
    // The anchor and weld records take the builder's node index minus one; only the anchor gets a
    // name, "A1".
    builder.addSection("ANCH", tvw::anchorBody({{builder.nodeIndex("10") - 1, 0, 0, "A1"}}));
    builder.addSection("WLDS", tvw::weldBody({{builder.nodeIndex("20") - 1}}));
    auto model = std::make_unique<Plant>();
    tv::BinFile file(builder.write().bytes());
    if (!model->Load(file))
        return nullptr;
    // Every support kind is switched on, as the symbol switches do for present kinds.
    for (const auto& s : model->Supports())
        s->SetShownByKind(true);
    return model;
}

// Model x and y a tenth each, 100 pixels in from the lower left; points with x
// beyond `limit` lie outside the view volume.
class FlatProjection : public tv::CaptionProjection {
public:
    // The default limit is so large that every node projects inside.
    explicit FlatProjection(float limit = 1e9f) : limit(limit) {}
    bool Project(const tv::Vec3& p, double& px, double& py) const override
    {
        // Example: the valve's middle at x = 1200 projects to px = 220, and y = 0 gives py = 100.
        px = 100.0 + p.x / 10.0;
        py = 100.0 + p.y / 10.0;
        return p.x <= limit;
    }
    float limit;
};

// Pixel y is flipped against this height. For example, py 100 becomes row 500.
constexpr int kHeight = 600;

// Starts from the default option word and ticks component boxes by index. In these tests 1 is
// valves, 2 the expansion joint, 3 flexibles, 4 anchors and 5 welds.
tv::CaptionOptions Ids(std::initializer_list<int> subKinds)
{
    tv::CaptionOptions o = tv::CaptionOptions::FromWord(tv::kDefaultCaptionOptionWord);
    for (int k : subKinds)
        o.components[static_cast<std::size_t>(k)] = true;
    return o;
}

std::vector<std::string> Lines(const tv::Caption& c)
{
    // Only the lines the caption uses are compared; unused ones are left out.
    std::vector<std::string> out(c.lines.begin(), c.lines.begin() + c.UsedLineCount());
    return out;
}

std::string ShortName(const Plant& model, int support)
{
    std::string s;
    // The designation line expected in the captions is the support's short name, as GetShortName
    // writes it with argument 1.
    model.Support(support)->GetShortName(s, 1);
    return s;
}

TEST(CaptionGenerator, DefaultOptionsAskOnlyForComponentsAndNoKind)
{
    const tv::CaptionOptions o = tv::CaptionOptions::FromWord(tv::kDefaultCaptionOptionWord);
    EXPECT_TRUE(o.componentIds);
    EXPECT_FALSE(o.nodeLabels || o.internalNodeLabels || o.userText || o.markedSegments);
    for (bool box : o.components)
        EXPECT_FALSE(box);
    // Bit 15 is the valves' box, bit 4 the anchors', bit 22 marked segments.
    const tv::CaptionOptions all = tv::CaptionOptions::FromWord((1u << 15) | (1u << 4) | (1u << 22));
    // Bit 15 ticks box 1 and bit 4 ticks box 4.
    EXPECT_TRUE(all.components[1]);
    EXPECT_TRUE(all.components[4]);
    EXPECT_TRUE(all.markedSegments);
    EXPECT_EQ(tv::CaptionSubKindOfSupport(0x1123), 5);
    EXPECT_EQ(tv::CaptionSubKindOfSupport(0x1125), 18);
    EXPECT_EQ(tv::CaptionSubKindOfSupport(0x2000), 0);
}

TEST(CaptionGenerator, CaptionsOfAPlantForEachOptionSet)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->SupportCount(), 2);
    // Whichever support has kind code 0x1111 is treated as the anchor; the other is the weld.
    const int anchor = model->Support(0)->KindCode() == 0x1111 ? 0 : 1;
    const int weld = 1 - anchor;
    const FlatProjection projection;
    // Language 1 gives the English texts these cases expect; the next test uses 2.
    tv::CaptionContext context{&projection, kHeight, 1, false};

    struct Expected {
        int kind, type, subKind;
        tv::CaptionOwner ownerKind;
        int owner;
        tv::Vec3 point;
        std::vector<std::string> lines;
    };
    struct Case {
        const char* what;
        tv::CaptionOptions options;
        std::vector<Expected> captions;
    };
    // The valve and anchor boxes, plus node-name and designation lines.
    tv::CaptionOptions named = Ids({1, 4});
    named.addNodeNames = true;
    named.addDesignation = true;
    tv::CaptionOptions designated = Ids({5});
    designated.addDesignation = true;
    // Option word 1 on its own asks for node labels only.
    tv::CaptionOptions labels = tv::CaptionOptions::FromWord(1);
    const auto E = tv::CaptionOwner::Element;
    const auto S = tv::CaptionOwner::Support;
    // Component captions (type 2) are expected in the middle of their element: valve at 1000 + 400
    // / 2 = 1200, joint at 1400 + 200 / 2 = 1500. The flexible is expected at its start, 1600. The
    // unnamed joint and the one-letter "F" expect generic texts, and the weld expects a caption
    // only when the designation is asked for.
    const Case cases[] = {
        {"defaults", Ids({}), {}},
        {"valves: in the middle, by name",
         Ids({1}),
         {{tv::CaptionElement, 2, 1, E, 1, {1200, 0, 0}, {"GV-1"}}}},
        {"joint without name", Ids({2}), {{tv::CaptionElement, 2, 2, E, 2, {1500, 0, 0}, {" Expansion joint "}}}},
        {"flex with a one-letter name, at its start", Ids({3}), {{tv::CaptionElement, 2, 3, E, 3, {1600, 0, 0}, {" Flex "}}}},
        {"node names and designations",
         named,
         {{tv::CaptionElement, 2, 1, E, 1, {1200, 0, 0}, {"Element: 20 - 30", "GV-1", "valve"}},
          {tv::CaptionSupport, 2, 4, S, anchor, {0, 0, 0}, {"Node: 10", " A1 ", ShortName(*model, anchor)}}}},
        {"unnamed weld shows its designation", designated,
         {{tv::CaptionSupport, 2, 5, S, weld, {1000, 0, 0}, {ShortName(*model, weld)}}}},
        {"unnamed weld without designation makes nothing", Ids({5}), {}},
        {"node labels",
         labels,
         {{tv::CaptionNodeLabel, 1, 0, E, 0, {0, 0, 0}, {"10"}},
          {tv::CaptionNodeLabel, 1, 0, E, 1, {1000, 0, 0}, {"20"}},
          {tv::CaptionNodeLabel, 1, 0, E, 2, {1400, 0, 0}, {"30"}},
          {tv::CaptionNodeLabel, 1, 0, E, 3, {1600, 0, 0}, {"40"}},
          {tv::CaptionNodeLabel, 1, 0, E, 4, {1700, 0, 0}, {"50"}},
          {tv::CaptionNodeLabel, 1, 0, E, 5, {1700, 1000, 0}, {"60"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tv::CaptionList captions;
        tv::ApplyCaptionOptions(*model, captions, c.options, context);
        ASSERT_EQ(captions.size(), c.captions.size());
        for (std::size_t k = 0; k < captions.size(); ++k) {
            const tv::Caption& got = captions[k];
            const Expected& want = c.captions[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.type, want.type);
            EXPECT_EQ(got.subKind, want.subKind);
            EXPECT_EQ(got.ownerKind, want.ownerKind);
            EXPECT_EQ(got.ownerIndex, want.owner);
            EXPECT_NEAR(got.point.x, want.point.x, 1e-3);
            EXPECT_NEAR(got.point.y, want.point.y, 1e-3);
            EXPECT_EQ(Lines(got), want.lines);
            EXPECT_TRUE(got.visible);
            EXPECT_TRUE(got.hasPoint);
            // The anchor is the projected point, the box 10 pixels right of and above it.
            const int ax = static_cast<int>(100.0 + want.point.x / 10.0);
            const int ay = kHeight - static_cast<int>(100.0 + want.point.y / 10.0);
            EXPECT_EQ(got.anchor.x, ax);
            EXPECT_EQ(got.anchor.y, ay);
            EXPECT_EQ(got.rect.left, ax + 10);
            EXPECT_EQ(got.rect.top, ay - 30);
            EXPECT_EQ(got.rect.bottom, ay - 10);
        }
    }
}

TEST(CaptionGenerator, RussianTextsFollowTheDocumentLanguage)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    const FlatProjection projection;
    tv::CaptionOptions o = Ids({1});
    o.addNodeNames = true;
    o.addDesignation = true;
    tv::CaptionList captions;
    // Language 2 turns the node-name line and the designation into Russian, while the valve's own
    // name "GV-1" stays as it is.
    tv::ApplyCaptionOptions(*model, captions, o, {&projection, kHeight, 2, false});
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(Lines(captions[0]), (std::vector<std::string>{"Элемент: 20 - 30", "GV-1", "задвижка"}));
}

TEST(CaptionGenerator, ApplyAgainReusesCaptionsAndHidesWhatIsUnchecked)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    const FlatProjection projection;
    const tv::CaptionContext context{&projection, kHeight, 1, false};
    tv::CaptionOptions o = Ids({1, 4});
    o.nodeLabels = true;
    tv::CaptionList captions;
    // A user caption is already in the list before the options are applied, to see that Apply
    // leaves it in place.
    tv::Caption user = tv::NewUserCaption(400, 300, 800, 600);
    user.lines[0] = "note";
    captions.push_back(user);
    tv::ApplyCaptionOptions(*model, captions, o, context);
    // Applying twice must not duplicate anything: the result is 9, not 17.
    tv::ApplyCaptionOptions(*model, captions, o, context);
    ASSERT_EQ(captions.size(), 1u + 2u + 6u);   // user text, valve and anchor, six node labels

    // The anchor's caption hides the label of node 10; the user text is hidden
    // while "User text" is unchecked.
    for (const tv::Caption& c : captions) {
        if (c.type == tv::CaptionTypeNode)
            EXPECT_EQ(c.visible, c.ownerIndex != 0) << c.lines[0];
        else if (c.type == tv::CaptionTypeUser)
            EXPECT_FALSE(c.visible);
        else
            EXPECT_TRUE(c.visible) << c.lines[0];
    }

    // "Hide All" and "Apply" hide every component caption; node 10's label comes back.
    tv::CaptionOptions none = Ids({});
    // nodeLabels and userText are switched on, but no component box is ticked.
    none.nodeLabels = true;
    none.userText = true;
    tv::ApplyCaptionOptions(*model, captions, none, context);
    ASSERT_EQ(captions.size(), 9u);
    for (const tv::Caption& c : captions)
        EXPECT_EQ(c.visible, c.type != tv::CaptionTypeComponent) << c.lines[0];
}

TEST(CaptionGenerator, ZoomedViewLabelsOnlyNodesAndSupportsInside)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    // A limit of 1100 keeps nodes 10 (x 0) and 20 (x 1000) inside and leaves node 30 (x 1400) out.
    const FlatProjection projection(1100.0f);   // nodes 10 and 20 only
    tv::CaptionOptions o = Ids({1, 2, 3, 4, 5});
    o.nodeLabels = true;
    tv::CaptionList captions;
    tv::ApplyCaptionOptions(*model, captions, o, {&projection, kHeight, 1, false});
    int labels = 0, supports = 0, elements = 0;
    for (const tv::Caption& c : captions) {
        labels += c.type == tv::CaptionTypeNode;
        supports += c.kind == tv::CaptionSupport;
        elements += c.kind == tv::CaptionElement;
    }
    EXPECT_EQ(labels, 2);
    EXPECT_EQ(supports, 1);   // the anchor; the unnamed weld makes no caption
    // Element captions are made whether or not their point projects inside.
    EXPECT_EQ(elements, 3);   // valve, joint and flex wherever they are
}

TEST(CaptionGenerator, HiddenSupportsGetNoCaption)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    // Switching every support off by kind must also suppress their captions.
    for (const auto& s : model->Supports())
        s->SetShownByKind(false);
    const FlatProjection projection;
    tv::CaptionOptions o = Ids({1, 4});
    o.nodeLabels = true;
    tv::CaptionList captions;
    tv::ApplyCaptionOptions(*model, captions, o, {&projection, kHeight, 1, false});
    // The six elements' node labels and one element's name; no support names.
    EXPECT_EQ(captions.size(), 7u);
    int nodeLabels = 0, elementNames = 0;
    for (const tv::Caption& c : captions) {
        EXPECT_NE(c.kind, tv::CaptionSupport);
        nodeLabels += c.type == tv::CaptionTypeNode;
        elementNames += c.kind == tv::CaptionElement;
    }
    EXPECT_EQ(nodeLabels, 6);
    EXPECT_EQ(elementNames, 1);
}

TEST(CaptionGenerator, MarkedSegmentsAreMadeAnewOncePerSegment)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    const FlatProjection projection;
    const tv::CaptionContext context{&projection, kHeight, 1, false};
    tv::CaptionOptions o = Ids({});
    o.markedSegments = true;
    tv::CaptionList captions;
    tv::ApplyCaptionOptions(*model, captions, o, context);
    EXPECT_TRUE(captions.empty());   // nothing is painted

    // Finds the index of the materials category, the one the painting then uses.
    int material = -1;
    for (std::size_t k = 0; k < model->Categories().size(); ++k)
        if (model->Categories()[k]->Kind() == CategoryTitle::Materials)
            material = static_cast<int>(k);
    ASSERT_GE(material, 0);
    tv::applyPainting(*model, true, false, material, {});
    // The flexible element belongs to no material: the pipe, valve and joint
    // (1000 + 400 + 200) are one run, the last pipe another.
    const std::vector<tv::PaintSegment> segments = tv::PaintingSegments(*model);
    ASSERT_EQ(segments.size(), 2u);
    // This is the first segment: it starts at element 0 with its point at x 0.
    EXPECT_EQ(segments[0].element, 0);   // the first 1000 of the run pass its middle
    EXPECT_FLOAT_EQ(segments[0].point.x, 0.0f);
    EXPECT_EQ(segments[1].element, 4);

    // Applying twice still gives one caption per segment: segment captions are made anew each
    // time, not added again.
    tv::ApplyCaptionOptions(*model, captions, o, context);
    tv::ApplyCaptionOptions(*model, captions, o, context);
    ASSERT_EQ(captions.size(), 2u);
    const tv::Caption& c = captions[0];
    EXPECT_EQ(c.kind, tv::CaptionFree);
    EXPECT_EQ(c.type, tv::CaptionTypeSegment);
    EXPECT_EQ(c.lines[0], "STEEL");
    EXPECT_TRUE(c.ownColour);
    const std::int32_t colour = model->Categories()[static_cast<std::size_t>(material)]->itemColours[0];
    // The category colour's low byte goes to colour[0] and bits 16–23 go to colour[2].
    EXPECT_EQ(c.colour[0], colour & 0xFF);
    EXPECT_EQ(c.colour[2], (colour >> 16) & 0xFF);
    EXPECT_EQ(c.ownerIndex, 0);
}

TEST(CaptionGenerator, FreeCaptionTiesToTheNearestNodeInside)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    // A limit of 1650 keeps nodes up to 40 (x 1600) inside and leaves 50 (x 1700) out.
    const FlatProjection projection(1650.0f);
    // Node 30 (x 1400) projects to (240, 500), node 40 (x 1600) to (260, 500).
    tv::Caption c = tv::NewUserCaption(400, 300, 800, 600);
    // The anchor (248, 503) is 8 and 3 pixels from node 30 at (240, 500), and 12 and 3 from node
    // 40 at (260, 500), so node 30 is nearer.
    c.anchor = {248, 503};
    ASSERT_TRUE(tv::AttachToNearestNode(c, *model, projection, kHeight, false));
    EXPECT_EQ(c.ownerIndex, 2);
    EXPECT_EQ(c.ownerKind, tv::CaptionOwner::Element);
    // The offsets are the node's pixel minus the anchor: 240 − 248 = −8 and 500 − 503 = −3.
    EXPECT_EQ(c.anchorOffsetX, -8);
    EXPECT_EQ(c.anchorOffsetY, -3);
    EXPECT_FLOAT_EQ(c.point.x, 1400.0f);
    // Reprojection keeps the anchor where the user left it.
    tv::ReprojectCaption(c, true, 240.0, 100.0, kHeight);
    EXPECT_EQ(c.anchor.x, 248);
    EXPECT_EQ(c.anchor.y, 503);

    // With Shift only branch starts count: node 10.
    ASSERT_TRUE(tv::AttachToNearestNode(c, *model, projection, kHeight, true));
    EXPECT_EQ(c.ownerIndex, 0);

    // With a limit of −1, no node has x ≤ −1, so nothing is inside. Attaching fails and leaves the
    // caption without an owner.
    const FlatProjection nothingInside(-1.0f);
    EXPECT_FALSE(tv::AttachToNearestNode(c, *model, nothingInside, kHeight, false));
    EXPECT_FALSE(c.HasOwner());
}

TEST(CaptionGenerator, StoredCaptionsFindTheirOwnersOnlyWhereTheyStood)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    struct Case {
        const char* what;
        int type, subKind, owner;
        tv::Vec3 point;
        bool kept;
        tv::CaptionOwner ownerKind;
    };
    const int anchor = model->Support(0)->KindCode() == 0x1111 ? 0 : 1;
    // An owner is kept only if the saved point matches where that caption kind stands. A node
    // label must sit on its node (20 at x 1000), and the valve caption must be at the valve's
    // middle (1200). Support index 9 does not exist. A caption with type 0 is kept with no owner.
    const Case cases[] = {
        {"node label at its node", 1, 0, 1, {1000, 0, 0}, true, tv::CaptionOwner::Element},
        {"node label elsewhere", 1, 0, 1, {1001, 0, 0}, false, tv::CaptionOwner::None},
        {"valve caption in the middle", 2, 1, 1, {1200, 0, 0}, true, tv::CaptionOwner::Element},
        {"valve caption at the start", 2, 1, 1, {1000, 0, 0}, false, tv::CaptionOwner::None},
        {"anchor caption", 2, 4, anchor, {0, 0, 0}, true, tv::CaptionOwner::Support},
        {"support gone", 2, 4, 9, {0, 0, 0}, false, tv::CaptionOwner::None},
        {"no type stays without owner", 0, 0, -1, {5, 5, 5}, true, tv::CaptionOwner::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tv::Caption caption;
        caption.lines[0] = "x";
        tv::SetCaptionIdentity(caption, c.owner, c.type, c.subKind);
        tv::SetCaptionPoint(caption, c.point);
        EXPECT_EQ(tv::ReattachCaptionOwner(*model, caption), c.kept);
        if (c.kept) {
            EXPECT_EQ(caption.ownerKind, c.ownerKind);
        }
    }
    // The caption's first line is never set. It is not kept, even at node 20's exact point.
    tv::Caption empty;
    tv::SetCaptionIdentity(empty, 1, 1, 0);
    tv::SetCaptionPoint(empty, {1000, 0, 0});
    EXPECT_FALSE(tv::ReattachCaptionOwner(*model, empty));
}

TEST(CaptionGenerator, CaptionsComeBackFromTheSavedTextWhereTheirOwnersStillStand)
{
    const auto model = LoadPlant();
    ASSERT_TRUE(model);
    const FlatProjection projection;
    tv::CaptionList captions;
    tv::CaptionOptions o = Ids({1, 4});
    o.nodeLabels = true;
    tv::ApplyCaptionOptions(*model, captions, o, {&projection, kHeight, 1, false});
    tv::Caption user = tv::NewUserCaption(400, 300, 800, 600);
    // The user caption has blank lines between its texts, which must survive the round trip.
    user.lines = {"a", "", "b", "", ""};
    ASSERT_TRUE(tv::AttachToNearestNode(user, *model, projection, kHeight, false));
    captions.push_back(user);
    const std::size_t made = captions.size();

    // The document ties the caption list to the model. Captions() gives the saved form, and
    // Restore rebuilds the list in place from a saved form.
    tv::DocumentCaptions document(captions, *model);
    tv::SavedView view;
    view.window = {0, 0, 600, 800};
    view.camera.width = 800;
    view.camera.height = 600;
    view.captions = document.Captions();
    // The captions go through the saved view's text and back before they are restored.
    const tv::SavedViewRead read = tv::ReadSavedView(tv::WriteSavedView(view));
    ASSERT_EQ(read.view.captions.size(), made);
    document.Restore(read.view.captions);
    ASSERT_EQ(captions.size(), made);
    const tv::Caption& back = captions.back();
    EXPECT_EQ(back.lines, user.lines);
    EXPECT_EQ(back.ownerKind, tv::CaptionOwner::Element);
    EXPECT_EQ(back.ownerIndex, user.ownerIndex);
    EXPECT_EQ(back.anchorOffsetX, user.anchorOffsetX);
    EXPECT_EQ(back.rect.left, user.rect.left);
    // After the round trip, every caption has an owner again: support captions a support, all
    // others an element.
    for (const tv::Caption& c : captions)
        EXPECT_EQ(c.ownerKind, c.kind == tv::CaptionSupport ? tv::CaptionOwner::Support : tv::CaptionOwner::Element);

    // A support caption saved without owner finds the support at its point; a
    // node label whose node is no longer there is dropped.
    std::vector<tv::SavedCaption> saved = document.Captions();
    // Support captions lose their owner index. Node 20's label is moved one unit off its node.
    for (tv::SavedCaption& s : saved) {
        if (s.kind == tv::CaptionSupport)
            s.ownerIndex = -1;
        if (s.type == tv::CaptionTypeNode && s.lines[0] == "20")
            s.point[0] += 1.0f;
    }
    document.Restore(saved);
    // Only node 20's label is dropped. The support caption finds the anchor again from its point.
    EXPECT_EQ(captions.size(), made - 1);
    for (const tv::Caption& c : captions) {
        EXPECT_NE(c.lines[0], "20");
        if (c.kind == tv::CaptionSupport) {
            EXPECT_EQ(c.ownerIndex, model->Support(0)->KindCode() == 0x1111 ? 0 : 1);
        }
    }
    // Restoring an empty list empties the captions.
    document.Restore({});
    EXPECT_TRUE(captions.empty());
}

TEST(CaptionGenerator, NodeLabelsOfElementsBeyond32767ComeBackFromTheSavedText)
{
    tvw::LargePlantOptions options;
    // The plant has 40000 elements in 400 branches, so owner indices go past 32767.
    options.elements = 40000;
    options.branches = 400;
    options.loadCases = 1;
    options.results = tvw::LargePlantDisplacements;
    options.formsPerKind = 1;
    tv::BinFile file(tvw::largePlant(options).bytes());
    Plant model;
    ASSERT_TRUE(model.Load(file));
    ASSERT_GT(model.ElementCount(), 40000);

    const FlatProjection projection;
    tv::CaptionList captions;
    // Option word 0 plus node labels gives node labels and nothing else.
    tv::CaptionOptions o = tv::CaptionOptions::FromWord(0);
    o.nodeLabels = true;
    tv::ApplyCaptionOptions(model, captions, o, {&projection, kHeight, 1, false});
    int highest = -1;
    for (const tv::Caption& c : captions)
        highest = std::max(highest, c.ownerIndex);
    ASSERT_GT(highest, 40000);
    const std::size_t made = captions.size();

    tv::DocumentCaptions document(captions, model);
    tv::SavedView view;
    view.window = {0, 0, 600, 800};
    view.camera.width = 800;
    view.camera.height = 600;
    view.captions = document.Captions();
    const tv::SavedViewRead read = tv::ReadSavedView(tv::WriteSavedView(view));
    // The saved view must be read to its end with no early stop.
    ASSERT_EQ(read.stop, tv::SavedViewRead::Stop::Complete);
    document.Restore(read.view.captions);
    EXPECT_EQ(captions.size(), made);
    int restoredHighest = -1;
    for (const tv::Caption& c : captions)
        restoredHighest = std::max(restoredHighest, c.ownerIndex);
    // The highest owner index above 40000 must come back unchanged from the saved text.
    EXPECT_EQ(restoredHighest, highest);
}

}  // namespace
