/*
 * Turns a tree of JSON nodes into joints with primitives on them, and at the end cuts those
 * primitives into pieces. AddNode reads what the copies of a node share and calls AddCopy for each
 * copy, which adds a joint or composes the transform, draws a shape and then goes down into
 * references and children. Scope travels by value, so what a node changes reaches the nodes below
 * it but not its siblings. The model, the primitive lists and the node count are shared by the
 * whole build. Finish moves the model out, so it must come last, and once.
 */
#include "platform/engine/render/model/ModelBuilder.h"

#include "platform/engine/render/model/ModelLibrary.h"
#include "platform/engine/render/model/Placements.h"
#include "platform/engine/render/model/ShapeReader.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {
namespace {

// Sixteen nested references pass and the seventeenth fails, which is what stops a model that
// contains itself.
constexpr int kDeepestReference = 16;
// Copies multiply down the tree: three levels of 100 copies would make 1,000,000 at the lowest, so
// the builder limits their total.
constexpr size_t kMostNodes = 100'000;
// Its own inverse, which AddJoint relies on to move a mirroring from a joint to its contents.
const Affine kMirror{.X = {-1, 0, 0}};

// Includes the keys of ShapeReader, so that a new shape there is accepted here without a change.
std::span<const std::string> NodeKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = ShapeKeys();
        all.insert(all.end(), {"Model",   "Children",     "Position",    "Rotation", "Scale",   "Mirror",
                               "Repeat",  "Scatter",      "Name",        "Spin",     "Bob",     "Animator",
                               "Color",   "Palette",      "Glow",        "Gloss",    "Opacity", "Shadow",
                               "Pattern", "PatternColor", "PatternSize", "Rig",      "On",      "PortraitTurn"});
        return all;
    }();
    return keys;
}

// Leaves `share` as it was when the key is absent, so the inherited value stands.
void ReadShare(const JsonReader& node, std::string_view key, float& share) {
    const auto value = node.Find(key);
    if (!value) return;
    share = value->As<float>();
    if (share < 0 || share > 1) value->Fail("a number from 0 to 1");
}

void ReadInheritedSurface(const JsonReader& node, Material& surface) {
    ReadShare(node, "Glow", surface.Glow);
    ReadShare(node, "Gloss", surface.Gloss);
    ReadShare(node, "Opacity", surface.Opacity);
    if (const auto shadow = node.Find("Shadow")) surface.CastsShadow = shadow->Bool();
}

/// A list of colours is dealt out to the copies of a node in turn.
JsonReader ColorOfCopy(const JsonReader& color, size_t copy) {
    if (!color.IsArray()) return color;
    const auto choices = color.Elements();
    if (choices.empty()) color.Fail("a colour or more");
    // Copies count from 0: with three colours, copy 4 takes the second, as 4 % 3 is 1.
    return choices[copy % choices.size()];
}

// Reads both the pattern and the colour of the surface, so those must be set first.
Rgb DefaultPatternColor(const Material& surface) {
    switch (surface.Pattern) {
        case SurfacePattern::Lava: return {1, 0.85f, 0.25f};
        case SurfacePattern::Water: return Shade(surface.Color, 0.45f);
        case SurfacePattern::Dots:
        case SurfacePattern::Stripes:
        case SurfacePattern::Gradient: return Shade(surface.Color, 0.3f);
        case SurfacePattern::Checker:
        case SurfacePattern::Grass: return Shade(surface.Color, -0.1f);
        default: return Shade(surface.Color, -0.2f);
    }
}

BoundingBox BoundsInJoint(const Primitive& primitive) {
    return BoundsOf(primitive.Form).Mapped(primitive.Transform);
}

/// Halves a crowd of primitives until each group is compact, so that it can be culled and simplified by itself.
void SplitIntoPieces(int joint, std::span<Primitive> primitives, Model& model) {
    constexpr float kCompactRadius = 7;
    constexpr size_t kWorthADrawCall = 20;
    if (primitives.empty()) return;

    BoundingBox bounds;
    for (const Primitive& primitive : primitives) bounds.Add(BoundsInJoint(primitive));
    // Either condition ends the split: 20 primitives stay together however far apart they lie, and
    // so does a larger crowd within the radius.
    if (primitives.size() <= kWorthADrawCall || bounds.Radius() <= kCompactRadius) {
        const bool castsShadow = std::ranges::any_of(primitives, &Material::BlocksSun, &Primitive::Surface);
        model.Pieces.push_back(std::make_shared<ModelPiece>(joint, std::vector(primitives.begin(), primitives.end()),
                                                            bounds, castsShadow));
        return;
    }

    const QVector3D size = bounds.HalfSize();
    // The longest side of the bounds; Y must be strictly longer than both others, and a tie of X
    // and Z goes to Z.
    const int axis = size.y() > std::max(size.x(), size.z()) ? 1 : size.x() > size.z() ? 0 : 2;
    // Reorders the caller's primitives in place. Being stable, it gives the same pieces for the
    // same input even where origins coincide.
    std::ranges::stable_sort(primitives, {}, [axis](const Primitive& each) { return each.Transform.Origin[axis]; });
    // Halves by number and not by position, so the recursion ends even if the primitives share one
    // spot: 21 of them become 10 and 11.
    SplitIntoPieces(joint, primitives.first(primitives.size() / 2), model);
    SplitIntoPieces(joint, primitives.subspan(primitives.size() / 2), model);
}

}  // namespace

// Entry i of primitivesOfJoints_ belongs to joint i, so it starts with one list for the root.
ModelBuilder::ModelBuilder(ModelLibrary& library, Palette palette)
    : library_(library), palette_(std::move(palette)), model_{.Joints = {{.Name = "Root"}}}, primitivesOfJoints_(1) {}

// Further calls merge more models onto the same root joint.
void ModelBuilder::AddModel(const JsonReader& root) {
    AddNode(root, {.Colors = palette_}, NodeRole::ModelRoot);
}

void ModelBuilder::AddLook(const JsonReader& look, const Affine& pose, const std::optional<Shape>& fallback) {
    Scope scope{.Transform = pose, .Colors = palette_};
    // A bare colour becomes the inherited colour of an empty node, which then takes the fallback
    // shape.
    if (look.IsString()) scope.Color = look;
    AddNode(look.IsString() ? JsonReader() : look, std::move(scope), NodeRole::Child, fallback);
}

std::shared_ptr<const Model> ModelBuilder::Finish() {
    // A floor among pebbles would keep them all in view and in full detail.
    constexpr float kVastRadius = 14;

    // One pass is enough, because a joint comes after its parent and finds that pose ready.
    std::vector<Affine> restPose;
    for (int joint = 0; joint < std::ssize(model_.Joints); ++joint) {
        const ModelJoint& node = model_.Joints[joint];
        restPose.push_back(node.Parent < 0 ? node.Rest : restPose[node.Parent] * node.Rest);

        std::vector<Primitive>& primitives = primitivesOfJoints_[joint];
        // Moves the small primitives to the front and returns the rest, those with a radius of 14
        // or more. The two groups are split separately, so they never share a piece.
        const std::span vast = std::ranges::stable_partition(
            primitives, [](const Primitive& primitive) { return BoundsInJoint(primitive).Radius() < kVastRadius; });
        SplitIntoPieces(joint, std::span(primitives).first(primitives.size() - vast.size()), model_);
        SplitIntoPieces(joint, vast, model_);
    }
    // Piece bounds are in joint space and need the rest pose before they can be added up.
    for (const auto& piece : model_.Pieces) model_.Bounds.Add(piece->Bounds.Mapped(restPose[piece->Joint]));
    if (model_.Pieces.empty()) {
        // A bare rig is as large as its joints reach, so that what it wears is culled sensibly.
        for (const Affine& joint : restPose) model_.Bounds.Add(joint.Origin);
    }
    return std::make_shared<Model>(std::move(model_));
}

void ModelBuilder::AddNode(const JsonReader& node, Scope scope, NodeRole role, const std::optional<Shape>& fallback) {
    node.RejectUnknownFields(NodeKeys());
    if (const auto palette = node.Find("Palette")) {
        // A model's own palette yields to colours set by whoever uses it, while the palette of a
        // child node replaces them for itself and what is below.
        role == NodeRole::ModelRoot ? scope.Colors.AddDefaults(*palette) : scope.Colors.Override(*palette);
    }
    // The first animator met wins, so an outer node beats the models it refers to, and this must
    // run before the rig offers its own.
    if (const auto animator = node.Find("Animator"); animator && !model_.Animator) {
        model_.Animator = library_.ReadAnimator(*animator);
    }
    // Adopting replaces the joint list, which would break joint indices already handed out. Hence
    // a rig counts only while the root is the sole joint.
    if (const auto rig = node.Find("Rig"); rig && model_.Joints.size() == 1) AdoptRig(*rig, scope.Depth);
    // AddReference raises the depth, so the turn of a referenced model is ignored.
    if (const auto turn = node.Find("PortraitTurn"); turn && scope.Depth == 0) model_.PortraitTurn = turn->As<float>();
    ReadInheritedSurface(node, scope.Surface);

    const auto color = node.Find("Color");
    const auto mirror = node.Find("Mirror");
    const std::vector<Affine> placements = ReadPlacements(node);
    for (size_t copy = 0; copy < placements.size(); ++copy) {
        if (++nodeCount_ > kMostNodes) node.Fail("fewer copies");
        // A node with one placement keeps the inherited number, so colour lists inside a repeated
        // group follow the copies of the group.
        if (placements.size() > 1) scope.Copy = copy;
        if (color) scope.Color = ColorOfCopy(*color, scope.Copy);
        if (mirror && mirror->Bool()) {
            scope.Side = "R";
            AddCopy(node, scope, placements[copy], fallback);
            scope.Side = "L";
            // Mirrors after placing, across the parent's plane x = 0: a node at x = 2 gets its
            // twin at x = -2. A joint "Arm" in it becomes "ArmR" and "ArmL".
            AddCopy(node, scope, kMirror * placements[copy], fallback);
        } else {
            AddCopy(node, scope, placements[copy], fallback);
        }
    }
}

void ModelBuilder::AddCopy(const JsonReader& node, Scope scope, const Affine& placement,
                           const std::optional<Shape>& fallback) {
    // Has to precede AddJoint, which takes scope.Joint as the parent of the new joint.
    if (const auto joint = node.Find("On")) MoveOnto(*joint, scope);
    if (node.Find("Name") || node.Find("Spin") || node.Find("Bob")) {
        AddJoint(node, scope, placement);
    } else {
        scope.Transform = scope.Transform * placement;
    }

    const auto reference = node.Find("Model");
    const auto children = node.Find("Children");
    if (auto shape = ReadShape(node)) {
        AddPrimitive(node, scope, std::move(shape->Form), shape->Transform);
    } else if (fallback && !reference && !children) {
        // A box is rebuilt so that the node's `Round` applies to it; other fallback shapes are
        // used as they are.
        const auto* box = std::get_if<shape::Box>(&*fallback);
        AddPrimitive(node, scope, box ? ReadBox(box->Size, node) : *fallback, {});
    } else if (node.Find("Pattern")) {
        // Keeps the whole node, because AddPrimitive later reads the pattern's size and colour
        // from it too. A pattern beside a shape stays with that shape and does not reach the
        // children.
        scope.PatternedGroup = node;
    }
    if (reference) AddReference(*reference, scope);
    if (children) {
        for (const JsonReader& child : children->Elements()) AddNode(child, scope, NodeRole::Child);
    }
}

// Builds the rig in a builder of its own and takes over its joints, and its animator if there is
// none yet; its primitives are dropped. The depth goes along, so rigs count towards the reference
// limit.
void ModelBuilder::AdoptRig(const JsonReader& name, int depth) {
    ModelBuilder rig(library_);
    rig.AddReference(name, {.Depth = depth});
    model_.Joints = std::move(rig.model_.Joints);
    if (!model_.Animator) model_.Animator = rig.model_.Animator;
    primitivesOfJoints_.resize(model_.Joints.size());
}

void ModelBuilder::MoveOnto(const JsonReader& jointName, Scope& scope) const {
    const auto name = jointName.As<QString>();
    // A missing name gives -1, so the maximum picks whichever exists: on side "R", "Hand" finds
    // "HandR". If both exist, the later joint wins.
    scope.Joint = std::max(model_.FindJoint(name + scope.Side), model_.FindJoint(name));
    if (scope.Joint < 0) jointName.Fail("the name of a joint");
    // The pose gathered so far is dropped and the node starts at the joint's origin, keeping only
    // whether it is mirrored.
    scope.Transform = scope.Transform.IsMirroring() ? kMirror : Affine();
}

void ModelBuilder::AddJoint(const JsonReader& node, Scope& scope, const Affine& placement) {
    // A joint is never a mirror image, which would turn its triangles inside out: what hangs on it is.
    const Affine rest = scope.Transform * placement;
    // The flip is taken out of Rest here and becomes the scope's transform below. Rest * flip
    // equals the original pose, so the contents stay in place.
    const Affine flip = rest.IsMirroring() ? kMirror : Affine();
    ModelJoint joint{.Parent = scope.Joint,
                     .Rest = rest * flip,
                     .Base = scope.Transform.IsMirroring() ? scope.Transform * kMirror : scope.Transform,
                     .IsRestless = model_.Joints[scope.Joint].IsRestless};
    if (const auto name = node.Find("Name")) joint.Name = name->As<QString>() + scope.Side;
    if (const auto spin = node.Find("Spin")) {
        // A mirror across X reverses turns about Y and Z but not about X: (10, 20, 30) becomes
        // (10, -20, -30).
        joint.Spin = spin->As<QVector3D>() * (rest.IsMirroring() ? QVector3D(1, -1, -1) : QVector3D(1, 1, 1));
        joint.IsRestless = true;
    }
    if (const auto bob = node.Find("Bob")) {
        joint.BobHeight = bob->Elements(2)[0].As<float>();
        joint.BobSeconds = ReadPositive(bob->Elements(2)[1]);
        joint.IsRestless = true;
    }
    // Taken before the push, when the size is still the index of the new joint.
    scope.Joint = static_cast<int>(model_.Joints.size());
    scope.Transform = flip;
    model_.Joints.push_back(std::move(joint));
    // Grows in step with the joints, since both are indexed by scope.Joint.
    primitivesOfJoints_.emplace_back();
}

void ModelBuilder::AddPrimitive(const JsonReader& node, const Scope& scope, Shape form, const Affine& transform) {
    Material surface = scope.Surface;
    // Colours are resolved here and not where they were named, so a palette further down can still
    // change what an inherited name means.
    if (scope.Color) surface.Color = scope.Colors.Resolve(*scope.Color);
    // The three pattern fields come from one node: the group's, unless this node has a `Pattern`
    // itself.
    const JsonReader& patterned = scope.PatternedGroup && !node.Find("Pattern") ? *scope.PatternedGroup : node;
    if (const auto pattern = patterned.Find("Pattern")) surface.Pattern = pattern->As<SurfacePattern>();
    if (const auto size = patterned.Find("PatternSize")) surface.PatternSize = ReadPositive(*size);
    const auto second = patterned.Find("PatternColor");
    surface.PatternColor =
        second ? scope.Colors.Resolve(ColorOfCopy(*second, scope.Copy)) : DefaultPatternColor(surface);
    primitivesOfJoints_[scope.Joint].push_back({std::move(form), scope.Transform * transform, surface});
}

void ModelBuilder::AddReference(const JsonReader& name, Scope scope) {
    if (!library_.Contains(name.As<QString>())) name.Fail("the name of a model");
    if (++scope.Depth > kDeepestReference) name.Fail("a model that does not contain itself");
    // As a ModelRoot, the definition still inherits the pose, colour and surface of the node that
    // names it.
    AddNode(library_.Definition(name.As<QString>()), std::move(scope), NodeRole::ModelRoot);
}

}  // namespace zovu::engine
