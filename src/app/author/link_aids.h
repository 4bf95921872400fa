#pragma once
// The authoring aids that fill empty links of a segment's parts from where the parts stand:
//   Segment._sectionLoaders            the active gates below the segment, in hierarchy order
//   EventFirer._eto                    the relay of the Segment on the firer's parent object
//   EventListener._eto                 the relay of the Segment at the root of its hierarchy
//   ResourceGenerator, ResourceListener,
//   AfterDialogueResourceHandler
//                    ._resourceManager the counters of the Segment at the root of its hierarchy

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace lt::app {

/// An empty link and what its aid would put there.
struct ProposedLink {
    const Component* holder = nullptr;
    std::string component;  // the holder's registered type
    std::string field;
    bool list = false;
    std::vector<const GameObject*> targets;  // the objects named: the field's type picks the component
};

/// An empty link that its aid cannot fill, and why.
struct UnfilledLink {
    const Component* holder = nullptr;
    std::string component, field, reason;
};

struct LinkProposals {
    std::vector<ProposedLink> links;
    std::vector<UnfilledLink> unfilled;
};

/// Every empty link of a loaded (not activated) scene that an aid fills, holders in hierarchy order.
LinkProposals ProposeLinks(const Scene& scene);

/// The objects the holder's link names now (for the aid's field; empty when the link is empty).
std::vector<const GameObject*> CurrentTargets(const Component& holder, const std::string& field);

/// The template a restart re-creates the holder's stage from, when the link must be there too
/// (a copy re-links its gates by itself, not its relays and counters); empty otherwise.
std::string RestartTemplateNeeding(const ProposedLink& link);

/// The value as the scene file writes it: {"ref": "Root/Child"}, or a list of them.
std::string ValueText(const ProposedLink& link);

}  // namespace lt::app
