/*
 * Walks two frames in parallel by the schema's type information and lists the values that differ.
 * The globals come first, then the entities by index with their components. A value is first
 * compared as text, and only where the texts match does the walk go down into fields and elements,
 * so a difference is reported at the outermost place that shows it.
 */
#include "platform/lockstep/session/FrameDiff.h"

#include <algorithm>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/types/Elements.h"

namespace zovu::lockstep {
namespace {

/// A value that has no parts as text; for a collection, what can differ besides its elements.
std::string Summarize(const TypeInfo& type, const void* value, const SimFrame& frame) {
    switch (type.Kind) {
        case TypeKind::Bool: return fmt::to_string(LoadAs<bool>(value));
        case TypeKind::Signed:
        case TypeKind::Unsigned:
        case TypeKind::Enum: return fmt::to_string(LoadInteger(type, value));
        case TypeKind::Fixed: return ToString(LoadAs<Fixed64>(value));
        case TypeKind::Entity: return ToString(LoadAs<EntityHandle>(value));
        case TypeKind::Player: return ToString(LoadAs<PlayerSlot>(value));
        case TypeKind::AssetRef: {
            const ConfigAsset* asset = frame.Assets().FindById(LoadAs<AssetId>(value));
            return asset ? asset->AssetName : "none";
        }
        case TypeKind::FixedText:
        case TypeKind::Text: return std::string(LoadText(type, value));
        // Two empty texts are equal, which sends `CompareValues` on to the fields.
        case TypeKind::Record:
        case TypeKind::Union: return {};
        default:
            // Keeps an absent collection apart from an empty one, which reads "0 elements". The
            // offsets themselves are not compared, so equal elements may lie at different places
            // in the two heaps.
            if (type.IsHeapCollection() && LoadAs<HeapOffset>(value) == 0) return "no collection";
            return fmt::format("{} elements", ElementsOf(type, value, &frame.Heap()).Count);
    }
}

class Differ {
public:
    Differ(const SimFrame& left, const SimFrame& right) : left_(left), right_(right) {}

    std::vector<FrameDifference> Run() && {
        if (left_.Number() != right_.Number())
            Report("Number", fmt::to_string(left_.Number()), fmt::to_string(right_.Number()));
        const TypeInfo& globals = *left_.Context().Schema().Globals.Type;
        component_ = globals.Name;
        CompareValues(globals, "", &left_.Globals<std::byte>(), &right_.Globals<std::byte>());

        // The larger limit also reaches entities that lie beyond the end of the shorter list.
        const uint32_t limit = std::max(left_.Entities().IndexLimit(), right_.Entities().IndexLimit());
        for (uint32_t index = 0; index < limit; ++index) CompareEntities(index);
        return std::move(differences_);
    }

private:
    void CompareEntities(uint32_t index) {
        entity_ = left_.Entities().At(index);
        component_ = {};
        // Different handles at one index are reported once and their components skipped, since
        // those would belong to different entities.
        if (const EntityHandle other = right_.Entities().At(index); entity_ != other) {
            return Report("Version", fmt::to_string(entity_.Version), fmt::to_string(other.Version));
        }
        // The left frame's schema serves both sides, so the two must share one layout.
        for (const ComponentType& type : left_.Context().Schema().Components) {
            component_ = type.Type->Name;
            const void* left = left_.FindComponent(type.Pool, entity_);
            const void* right = right_.FindComponent(type.Pool, entity_);
            if (left && right) {
                CompareValues(*type.Type, "", left, right);
            } else if (left || right) {
                Report("", left ? "present" : "absent", right ? "present" : "absent");
            }
        }
    }

    void CompareValues(const TypeInfo& type, const std::string& path, const void* left, const void* right) {
        std::string leftText = Summarize(type, left, left_);
        std::string rightText = Summarize(type, right, right_);
        // Stopping here also keeps the element loop in bounds: 3 against 4 elements is reported as
        // a difference in count, and no element is then read.
        if (leftText != rightText) return Report(path, std::move(leftText), std::move(rightText));

        for (const FieldInfo& field : type.Fields) {
            // In a union the first field and the active case are compared. The bytes of the other
            // cases hold no value of their type and are skipped.
            const bool isInactiveCase =
                type.Kind == TypeKind::Union && &field != &type.Fields.front() && &field != ActiveCase(type, left);
            if (isInactiveCase) continue;
            // Under the path "Slots[3]" the field "ItemRef" becomes "Slots[3].ItemRef"; at the
            // root, where the path is empty, it gets no dot.
            CompareValues(*field.Type, fmt::format("{}{}{}", path, path.empty() ? "" : ".", field.Name),
                          Advance(left, field.Offset), Advance(right, field.Offset));
        }
        if (type.Element) {
            const Elements leftElements = ElementsOf(type, left, &left_.Heap());
            const Elements rightElements = ElementsOf(type, right, &right_.Heap());
            for (size_t i = 0; i < leftElements.Count; ++i) {
                CompareValues(leftElements.Type, fmt::format("{}[{}]", path, i), leftElements[i], rightElements[i]);
            }
        }
    }

    // The entity and component come from members that the walk sets as it goes, so they must be
    // set before anything is compared. The name is copied, as `component_` is only a view.
    void Report(std::string field, std::string left, std::string right) {
        differences_.push_back({entity_, std::string(component_), std::move(field), std::move(left), std::move(right)});
    }

    const SimFrame& left_;
    const SimFrame& right_;
    EntityHandle entity_;
    std::string_view component_;
    std::vector<FrameDifference> differences_;
};

}  // namespace

std::string FrameDifference::ToString() const {
    return fmt::format("entity {}, component {}, field {}: {} against {}", Entity, Component, Field, Left, Right);
}

std::vector<FrameDifference> DiffFrames(const SimFrame& left, const SimFrame& right) {
    return Differ(left, right).Run();
}

}  // namespace zovu::lockstep
