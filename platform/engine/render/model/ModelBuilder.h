#pragma once

#include <optional>

#include "platform/engine/render/model/Model.h"

namespace zovu::engine {

class ModelLibrary;

/// Puts one model together from nodes in the format of docs/models.md. Faulty nodes throw JsonError.
class ModelBuilder {
public:
    /// `palette` overrides the colours that the nodes name.
    explicit ModelBuilder(ModelLibrary& library, Palette palette = {});

    /// Adds the root node of a model: its palette gives only defaults.
    void AddModel(const JsonReader& root);

    /// Adds a node, or just a colour, at a pose. If the node brings nothing to draw, it takes the `fallback` shape.
    void AddLook(const JsonReader& look, const Affine& pose = {}, const std::optional<Shape>& fallback = {});

    std::shared_ptr<const Model> Finish();

private:
    /// What a node hands down to the nodes below it.
    struct Scope {
        int Joint = 0;
        Affine Transform;  // into the joint's space
        Palette Colors;
        std::optional<JsonReader> Color;
        std::optional<JsonReader> PatternedGroup;
        Material Surface;
        QString Side;  // the suffix of names within a mirrored node
        size_t Copy = 0;
        int Depth = 0;
    };

    enum class NodeRole { Child, ModelRoot };

    void AddNode(const JsonReader& node, Scope scope, NodeRole role, const std::optional<Shape>& fallback = {});
    void AddCopy(const JsonReader& node, Scope scope, const Affine& placement, const std::optional<Shape>& fallback);
    void AdoptRig(const JsonReader& name, int depth);
    void MoveOnto(const JsonReader& jointName, Scope& scope) const;
    void AddJoint(const JsonReader& node, Scope& scope, const Affine& placement);
    void AddPrimitive(const JsonReader& node, const Scope& scope, Shape form, const Affine& transform);
    void AddReference(const JsonReader& name, Scope scope);

    ModelLibrary& library_;
    Palette palette_;
    Model model_;
    std::vector<std::vector<Primitive>> primitivesOfJoints_;
    size_t nodeCount_ = 0;
};

}  // namespace zovu::engine
