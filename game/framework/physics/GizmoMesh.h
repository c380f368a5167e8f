#pragma once
// The debug meshes KaltoGizmos draws; each loads from "GizmoMesh/" plus the member's name.

#include <array>

#include "game/framework/utilities/EnumValues.h"

namespace game {

enum class GizmoMesh : int {
    Arrow = 0,
    Circle = 1,
    Disk = 2,
    DottedCircle = 3,
    Exclamation = 4,
    HollowPanel = 5,
    Panel = 6,
    Prism = 7,
    Question = 8,
};

// The member's name; empty for a value that names no member.
inline const char* GizmoMeshName(GizmoMesh mesh) {
    switch (mesh) {
        case GizmoMesh::Arrow:
            return "Arrow";
        case GizmoMesh::Circle:
            return "Circle";
        case GizmoMesh::Disk:
            return "Disk";
        case GizmoMesh::DottedCircle:
            return "DottedCircle";
        case GizmoMesh::Exclamation:
            return "Exclamation";
        case GizmoMesh::HollowPanel:
            return "HollowPanel";
        case GizmoMesh::Panel:
            return "Panel";
        case GizmoMesh::Prism:
            return "Prism";
        case GizmoMesh::Question:
            return "Question";
    }
    return "";
}

template <>
struct EnumValues<GizmoMesh> {
    static constexpr std::array values{
        GizmoMesh::Arrow,        GizmoMesh::Circle,      GizmoMesh::Disk,
        GizmoMesh::DottedCircle, GizmoMesh::Exclamation, GizmoMesh::HollowPanel,
        GizmoMesh::Panel,        GizmoMesh::Prism,       GizmoMesh::Question};
};

}  // namespace game
