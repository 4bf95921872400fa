/*
 * Walks a loaded scene and works out what its empty links should name from where their holders
 * stand. A component's type selects an Aid, whose two functions read the present link and propose
 * targets; only a link that reads as empty gets a proposal. The outcome is either a list of
 * targets or a reason why there are none, and the rest turns proposals into file text and reads
 * links back for checking. Proposals hold plain pointers into the scene, so the scene must outlive
 * them.
 */
#include "author/link_aids.h"

#include <typeindex>

#include "author/json_text.h"
#include "platform/data/registry.h"
#include "segments/event_firer.h"
#include "segments/event_listener.h"
#include "segments/event_transfer_object.h"
#include "segments/resource_components.h"
#include "segments/resource_manager.h"
#include "segments/section_loader.h"
#include "segments/segment.h"

namespace lt::app {
namespace {

using namespace lifetrail;
using Objects = std::vector<const GameObject*>;

// An unset reference becomes an empty list, which is how Visit recognises a link that needs
// filling.
template <class T>
Objects ObjectOf(const Ref<T>& ref) {
    if (const T* target = ref.Get()) return {&target->gameObject()};
    return {};
}

// Active as the file sets it: the object and everything between it and the segment's object.
// (A loaded scene's roots wait for activation; a segment's own state does not change its gates.)
bool ActiveBelow(const GameObject& object, const GameObject& segment) {
    // The segment must be the object itself or one of its ancestors, since the climb ends only on
    // reaching it. Its own activeSelf is never read.
    for (const GameObject* at = &object; at != &segment; at = &at->transform().parent()->gameObject())
        if (!at->activeSelf()) return false;
    return true;
}

const GameObject& RootOf(const Component& part) { return part.transform().root().gameObject(); }

// The Segment's object, when it also carries the part the link names.
template <class Part>
Objects SegmentPart(const GameObject* object, const char* where, std::string& reason) {
    // A null object is allowed and gives the same reason as an object without a Segment, so
    // callers need not check for a missing parent.
    if (!object || !object->GetComponent<Segment>()) {
        reason = std::string("no Segment on ") + where;
        return {};
    }
    if (!object->GetComponent<Part>()) {
        // Part must be a registered type, because its name is read straight from the registry
        // entry.
        reason = "the Segment's object " + object->Path() + " has no " + FindType(typeid(Part))->name;
        return {};
    }
    return {object};
}

// One fillable field of one component type. Both functions cast the component statically, so they
// may be called only with a component for which AidOf returned this entry.
struct Aid {
    const char* field;
    bool list;
    Objects (*current)(const Component&);
    /// The objects the link should name; empty, with a reason, when the aid cannot fill it.
    Objects (*propose)(const Component&, std::string& reason);
};

const Aid kGates{"_sectionLoaders", true,
                 [](const Component& c) {
                     Objects gates;
                     // Unset entries are skipped, so a list that holds nothing but those counts as
                     // empty and is proposed anew as a whole.
                     for (const Ref<SectionLoader>& gate : static_cast<const Segment&>(c).SectionLoaders())
                         if (gate) gates.push_back(&gate->gameObject());
                     return gates;
                 },
                 [](const Component& c, std::string&) {
                     // Candidates come from below the segment and are then narrowed by their own
                     // active flags. No reason is given when none remain, so a segment without
                     // active gates is not reported at all.
                     std::vector<SectionLoader*> found;
                     c.GetComponentsInChildren<SectionLoader>(found, true);
                     Objects gates;
                     for (const SectionLoader* gate : found)
                         if (ActiveBelow(gate->gameObject(), c.gameObject())) gates.push_back(&gate->gameObject());
                     return gates;
                 }};

// Only the direct parent is considered: a Segment further up does not count, and a firer at the
// top of the scene gets the "no Segment" reason.
const Aid kFirerRelay{"_eto", false, [](const Component& c) { return ObjectOf(static_cast<const EventFirer&>(c).Relay()); },
                      [](const Component& c, std::string& reason) {
                          const Transform* parent = c.transform().parent();
                          return SegmentPart<EventTransferObject>(parent ? &parent->gameObject() : nullptr, "its parent object", reason);
                      }};

// Unlike a firer, a listener may stand at any depth, since the lookup goes straight to the root.
const Aid kListenerRelay{"_eto", false, [](const Component& c) { return ObjectOf(static_cast<const EventListener&>(c).Relay()); },
                         [](const Component& c, std::string& reason) {
                             return SegmentPart<EventTransferObject>(&RootOf(c), "the root of its hierarchy", reason);
                         }};

// Shared by the three aids below, which look in the same place and differ only in the class they
// cast to when reading the present link.
Objects ProposeCounters(const Component& c, std::string& reason) {
    return SegmentPart<ResourceManager>(&RootOf(c), "the root of its hierarchy", reason);
}
const Aid kGeneratorCounters{"_resourceManager", false,
                             [](const Component& c) { return ObjectOf(static_cast<const ResourceGenerator&>(c).Manager()); },
                             ProposeCounters};
const Aid kListenerCounters{"_resourceManager", false,
                            [](const Component& c) { return ObjectOf(static_cast<const ResourceListener&>(c).Manager()); },
                            ProposeCounters};
const Aid kDialogueCounters{"_resourceManager", false,
                            [](const Component& c) { return ObjectOf(static_cast<const AfterDialogueResourceHandler&>(c).Manager()); },
                            ProposeCounters};

// The first match wins and derived classes match too, so a component has at most one aid. A new
// type needs both an Aid and a line here.
const Aid* AidOf(const Component& c) {
    if (dynamic_cast<const Segment*>(&c)) return &kGates;
    if (dynamic_cast<const EventFirer*>(&c)) return &kFirerRelay;
    if (dynamic_cast<const EventListener*>(&c)) return &kListenerRelay;
    if (dynamic_cast<const ResourceGenerator*>(&c)) return &kGeneratorCounters;
    if (dynamic_cast<const ResourceListener*>(&c)) return &kListenerCounters;
    if (dynamic_cast<const AfterDialogueResourceHandler*>(&c)) return &kDialogueCounters;
    return nullptr;
}

// Handles an object's own components before its children, which gives the proposals their
// hierarchy order.
void Visit(const GameObject& object, LinkProposals& proposals) {
    for (const auto& component : object.components()) {
        const Aid* aid = AidOf(*component);
        if (!aid || !aid->current(*component).empty()) continue;
        const Component& each = *component;
        // typeid on the reference yields the component's actual class, so a class derived from one
        // that AidOf knows is reported under its own registered name.
        const std::string type = FindType(std::type_index(typeid(each)))->name;
        std::string reason;
        Objects targets = aid->propose(*component, reason);
        // Targets take precedence over a reason; with neither, the link is passed over silently.
        if (!targets.empty())
            proposals.links.push_back({component.get(), type, aid->field, aid->list, std::move(targets)});
        else if (!reason.empty())
            proposals.unfilled.push_back({component.get(), type, aid->field, std::move(reason)});
    }
    for (const Transform* child : object.transform().children()) Visit(child->gameObject(), proposals);
}

std::string RefText(const GameObject& object) { return "{\"ref\": " + json_text::Quote(object.Path()) + "}"; }

}  // namespace

LinkProposals ProposeLinks(const Scene& scene) {
    LinkProposals proposals;
    for (const Transform* root : scene.roots()) Visit(root->gameObject(), proposals);
    return proposals;
}

std::vector<const GameObject*> CurrentTargets(const Component& holder, const std::string& field) {
    // A component without an aid, or a field that is not its aid's, gives an empty list just as an
    // empty link does.
    const Aid* aid = AidOf(holder);
    return aid && field == aid->field ? aid->current(holder) : Objects{};
}

std::string RestartTemplateNeeding(const ProposedLink& link) {
    if (link.list) return {};  // the gates
    // The Segment is looked up at the root of the holder's hierarchy; without one there is no
    // template to name.
    const Segment* stage = RootOf(*link.holder).GetComponent<Segment>();
    return stage ? stage->SegmentTemplate() : std::string();
}

std::string ValueText(const ProposedLink& link) {
    // Relies on targets not being empty, which holds for every link Visit records. For a list,
    // targets A/G1 and A/G2 give [{"ref": "A/G1"}, {"ref": "A/G2"}].
    if (!link.list) return RefText(*link.targets.front());
    std::string text = "[";
    for (size_t i = 0; i < link.targets.size(); ++i) text += (i ? ", " : "") + RefText(*link.targets[i]);
    return text + "]";
}

}  // namespace lt::app
