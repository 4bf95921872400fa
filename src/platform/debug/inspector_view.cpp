/*
 * Turns the model's flat row lists into one ImGui window, rebuilt on each draw. Program and clock
 * rows stay on top; below them a tab shows either the scene, as a hierarchy above the selected
 * object's components, or the log. What goes back to the model is the selection, set by a click in
 * the tree. ImGui's begin and end calls must balance on every path, so the helpers track what they
 * opened.
 */
#include "platform/debug/inspector_view.h"

#include <imgui.h>

#include <climits>

namespace lt {
namespace {

const ImVec4 kErrorColour{1.0f, 0.45f, 0.4f, 1.0f};
const ImVec4 kHeaderColour{0.55f, 0.8f, 1.0f, 1.0f};

void DrawRows(const char* id, const InspectorRows& rows) {
    // EndTable may be called only after BeginTable returned true, so a table that ImGui clips away
    // leaves here just as an empty list does.
    if (rows.size() == 0 || !ImGui::BeginTable(id, 2, ImGuiTableFlags_SizingStretchProp)) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::TextUnformatted(rows[i].label.c_str());
        ImGui::TableSetColumnIndex(1);
        ImGui::TextUnformatted(rows[i].value.c_str());
    }
    ImGui::EndTable();
}

/// The flat rows as a tree: a closed node's deeper rows are skipped, and the tree levels ImGui
/// pushed for open nodes are popped when the rows climb back out of them.
void DrawHierarchy(InspectorModel& model) {
    // Read once, so a click below shows its highlight on the next draw.
    const GameObject* selected = model.selected();
    int pushed = 0;             // open nodes above the current row
    int skipBelow = INT_MAX;    // rows deeper than this sit in a closed node
    for (const HierarchyRow& row : model.hierarchy()) {
        if (row.depth > skipBelow) continue;
        skipBelow = INT_MAX;
        // A row at depth d sits under d open nodes. With nodes open at depths 0, 1 and 2, pushed
        // is 3, and a following row at depth 1 pops two.
        for (; pushed > row.depth; --pushed) ImGui::TreePop();
        GameObject* object = row.object.Get();
        // Depth 0 is let through because a scene's own row has no object; it is drawn from
        // row.scene instead.
        if (row.depth > 0 && !object) {  // gone since the refresh, with its subtree
            skipBelow = row.depth;
            continue;
        }

        ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
        // A leaf pushes no tree level, so it must stay out of the pushed count; the hasChildren
        // test below sees to that.
        if (!row.hasChildren) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
        bool open = false;
        if (!object) {
            flags |= ImGuiTreeNodeFlags_DefaultOpen;
            open = ImGui::TreeNodeEx(row.scene, flags, "%s", row.scene->name().c_str());
        } else {
            if (object == selected) flags |= ImGuiTreeNodeFlags_Selected;
            const bool dim = !object->activeInHierarchy();
            if (dim) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
            const char* inactive = object->activeSelf() ? "" : " (inactive)";
            open = ImGui::TreeNodeEx(object, flags, "%s%s", object->name().c_str(), inactive);
            if (dim) ImGui::PopStyleColor();
            // A click on the arrow just folds the node; the rest of the row selects.
            if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) model.Select(object);
        }
        if (!row.hasChildren) continue;
        // Closing a node at depth 1 hides the rows at depth 2 and deeper until one at depth 1 or 0
        // comes.
        if (open) ++pushed;
        else skipBelow = row.depth;
    }
    for (; pushed > 0; --pushed) ImGui::TreePop();
}

void DrawComponents(const InspectorModel& model) {
    const GameObject* selected = model.selected();
    if (!selected) {
        ImGui::TextDisabled("Select an object in the hierarchy.");
        return;
    }
    ImGui::TextUnformatted(selected->name().c_str());
    bool tableOpen = false;
    for (const ComponentRow& row : model.components()) {
        if (row.header) {
            if (tableOpen) ImGui::EndTable();
            ImGui::Separator();
            ImGui::TextColored(row.enabled ? kHeaderColour : ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled), "%s%s",
                               row.label.c_str(), row.enabled ? "" : " (disabled)");
            // Fields follow their header and go into its table until the next header closes it.
            // When ImGui clips the table, tableOpen is false and the fields are passed over.
            tableOpen = ImGui::BeginTable(row.label.c_str(), 2, ImGuiTableFlags_SizingStretchProp);
            continue;
        }
        if (!tableOpen) continue;
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::TextUnformatted(row.label.c_str());
        ImGui::TableSetColumnIndex(1);
        ImGui::TextWrapped("%s", row.text.c_str());
    }
    if (tableOpen) ImGui::EndTable();
}

void DrawLog(const LogRing& log) {
    for (size_t i = 0; i < log.size(); ++i) {
        const LogRing::Line& line = log[i];
        if (line.level == LogLevel::Error) ImGui::PushStyleColor(ImGuiCol_Text, kErrorColour);
        ImGui::TextWrapped("%s", line.text.c_str());
        if (line.level == LogLevel::Error) ImGui::PopStyleColor();
    }
    // Follows new lines unless scrolled up to read older ones.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
}

}  // namespace

void DrawInspectorWindow(InspectorModel& model) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // An 800x600 work area gives a window 788 wide and 450 high, inset 6 pixels. FirstUseEver then
    // leaves it where the user moves it.
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + 6, viewport->WorkPos.y + 6), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(viewport->WorkSize.x - 12, viewport->WorkSize.y * 0.75f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    // End is due even when Begin returns false for a collapsed window, unlike with tables and
    // tabs.
    if (!ImGui::Begin("Inspector (F1)")) {
        ImGui::End();
        return;
    }
    DrawRows("program", model.programRows());
    DrawRows("clock", model.clockRows());
    // Measured before the tab bar takes its share; the hierarchy gets 45 percent of it and the
    // components what is left.
    const float height = ImGui::GetContentRegionAvail().y;
    if (ImGui::BeginTabBar("sections")) {
        if (ImGui::BeginTabItem("Scene")) {
            ImGui::BeginChild("hierarchy", ImVec2(0, height * 0.45f), true);
            DrawHierarchy(model);
            ImGui::EndChild();
            ImGui::BeginChild("components", ImVec2(0, 0), true);
            DrawComponents(model);
            ImGui::EndChild();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Log")) {
            ImGui::BeginChild("log", ImVec2(0, 0), true);
            DrawLog(model.log());
            ImGui::EndChild();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
}

}  // namespace lt
