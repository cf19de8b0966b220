/*
 * Turns piece draws into instanced draw calls for one pass. Draw splits each piece into the
 * sections of its mesh, keeps those that belong to the pass, sorts them and uploads one instance
 * record for each, then makes one call for each run of neighbours with the same section. Records
 * and items share their indices, so the sorting has to come before the copying.
 */
#include "platform/engine/render/gl/InstanceBatches.h"

#include "platform/engine/render/gl/Gl.h"

namespace zovu::engine {

void InstanceBatches::Draw(std::span<const PieceDraw* const> draws, MeshCache& meshes, Shaders& shaders) {
    items_.clear();
    for (const PieceDraw* draw : draws) {
        const GpuMesh& mesh = meshes.Get(*draw, pass_ == Pass::Shadow ? MeshUse::Shadow : MeshUse::Picture);
        for (const MeshSection& section : mesh.Sections()) {
            // A faded instance moves as a whole: at Opacity 0.5 its opaque sections leave the
            // Opaque pass for the Transparent one, and the Shadow pass drops them too.
            const bool isTransparent = section.IsTransparent || draw->Instance.Look.Opacity < 1;
            if (isTransparent == (pass_ == Pass::Transparent)) items_.push_back({&mesh, &section, draw});
        }
    }
    if (items_.empty()) return;

    Sort();
    instances_.clear();
    for (const Item& item : items_) instances_.push_back(item.Source->Instance);
    buffer_.Upload(instances_, GL_STREAM_DRAW);

    size_t unflushed = 0;
    for (size_t first = 0, end = 0; first < items_.size(); first = end) {
        const MeshSection& section = *items_[first].Section;
        while (end < items_.size() && items_[end].Section == &section) ++end;
        if (first == 0 || section.Pattern != items_[first - 1].Section->Pattern) {
            shaders.Use(pass_ == Pass::Shadow ? ShaderKind::Shadow : ShaderKind::Surface, section.Pattern);
        }
        items_[first].Mesh->Draw(section, buffer_, first, end - first);
        unflushed += section.IndexCount / 3 * (end - first);
        // A run is not split, so a limit of 12000 may be overshot: 30 instances of 500 triangles
        // flush once, after 15000.
        if (trianglesPerFlush_ > 0 && unflushed >= static_cast<size_t>(trianglesPerFlush_)) {
            Gl().glFlush();
            unflushed = 0;
        }
    }
}

void InstanceBatches::Sort() {
    if (pass_ == Pass::Transparent) {
        // From the far end of each, so that a sea lies under all that floats on it.
        std::ranges::stable_sort(items_, std::greater(), [](const Item& item) {
            const PieceDraw& draw = *item.Source;
            return draw.Distance + 2 * draw.Piece->Bounds.Radius() * draw.Instance.Transform.LargestScale();
        });
        return;
    }
    // Plain and near things first: the depth test then spares the costly patterns of the floors behind them.
    std::ranges::stable_sort(items_, {}, [](const Item& item) { return item.Source->Distance; });
    std::unordered_map<const MeshSection*, size_t> ranks;
    // A section keeps the rank of its nearest item, since emplace leaves an existing entry alone:
    // A, B, A get 0, 1, 0.
    for (Item& item : items_) item.Rank = ranks.emplace(item.Section, ranks.size()).first->second;
    std::ranges::stable_sort(items_, {}, [](const Item& item) { return std::pair(item.Section->Pattern, item.Rank); });
}

}  // namespace zovu::engine
