/*
 * Ties components to named counters through each counter's EventAction. The watchers add a handler
 * when enabled and remove the same one when disabled, so changes made in between go unnoticed.
 * ResourceListener compares the announced total with its target, while
 * AfterDialogueResourceHandler ignores the total and keeps two tallies of its own. A name the
 * manager doesn't know leads to no subscription.
 */
#include "segments/resource_components.h"

#include "segments/section_loader.h"

namespace lifetrail {

// Subscribing doesn't look at the current amount: a counter that already stands at the target
// fires nothing until a later change lands on it.
void ResourceListener::OnEnable() {
    if (ResourceData* data = _resourceManager->TryGetResourceDataByName(_resource))
        data->EventAction.Add(this, &ResourceListener::TaskOnResourceChange);
}

void ResourceListener::OnDisable() {
    ResourceManager* manager = _resourceManager.Get();  // may go first with its segment
    if (!manager) return;
    // Looks the record up by name again instead of keeping a pointer from OnEnable, since records
    // sit in a public vector and can move when it changes.
    if (ResourceData* data = manager->TryGetResourceDataByName(_resource))
        data->EventAction.Remove(this, &ResourceListener::TaskOnResourceChange);
}

void ResourceListener::TaskOnResourceChange(int amount) {
    // An exact match, not a threshold. With a target of 3, going from 2 to 3 fires and from 2 to 4
    // doesn't; dropping from 4 back to 3 fires again.
    if (amount == _invokeAtCount) _customCallback.Invoke();
}

// The tallies aren't reset here, so answers counted before the component was disabled still count
// after it is enabled again.
void AfterDialogueResourceHandler::OnEnable() {
    if (ResourceData* one = _resourceManager->TryGetResourceDataByName(_resource1))
        one->EventAction.Add(this, &AfterDialogueResourceHandler::TaskOnResourceChange);
    if (ResourceData* two = _resourceManager->TryGetResourceDataByName(_resource2))
        two->EventAction.Add(this, &AfterDialogueResourceHandler::TaskOnResourceTwoChange);
}

void AfterDialogueResourceHandler::OnDisable() {
    ResourceManager* manager = _resourceManager.Get();  // may go first with its segment
    if (!manager) return;
    if (ResourceData* one = manager->TryGetResourceDataByName(_resource1))
        one->EventAction.Remove(this, &AfterDialogueResourceHandler::TaskOnResourceChange);
    if (ResourceData* two = manager->TryGetResourceDataByName(_resource2))
        two->EventAction.Remove(this, &AfterDialogueResourceHandler::TaskOnResourceTwoChange);
}

// Every change counts as one answer, whatever the amount.
void AfterDialogueResourceHandler::TaskOnResourceChange(int) {
    ++_res1Count;
    TryOpenGate();
}

void AfterDialogueResourceHandler::TaskOnResourceTwoChange(int) {
    ++_res2Count;
    TryOpenGate();
}

void AfterDialogueResourceHandler::TryOpenGate() {
    // From zero tallies, the third answer decides: 2 and 1 open _section1, 1 and 2 open _section2.
    // Three is odd, so there can be no tie, and a fourth answer makes the sum 4 and opens nothing
    // more.
    if (_res1Count + _res2Count != 3) return;
    if (_res1Count > _res2Count)
        _section1->OpenGate();
    else
        _section2->OpenGate();
}

LT_REGISTER_COMPONENT(ResourceGenerator, Component) {
    field("_resourceManager", &ResourceGenerator::_resourceManager);
    field("_resource", &ResourceGenerator::_resource);
    method("GenerateResource", &ResourceGenerator::GenerateResource);
}

LT_REGISTER_COMPONENT(ResourceListener, Component) {
    field("_resourceManager", &ResourceListener::_resourceManager);
    field("_resource", &ResourceListener::_resource);
    field("_customCallback", &ResourceListener::_customCallback);
    field("_invokeAtCount", &ResourceListener::_invokeAtCount).range(0, 999)
        .doc("the callback fires when the resource reaches this");
}

LT_REGISTER_COMPONENT(AfterDialogueResourceHandler, Component) {
    field("_resourceManager", &AfterDialogueResourceHandler::_resourceManager);
    field("_resource1", &AfterDialogueResourceHandler::_resource1);
    field("_resource2", &AfterDialogueResourceHandler::_resource2);
    field("_section1", &AfterDialogueResourceHandler::_section1);
    field("_section2", &AfterDialogueResourceHandler::_section2);
    field("_res1Count", &AfterDialogueResourceHandler::_res1Count).range(0, 999)
        .doc("the first resource's count that picks the first callback");
    field("_res2Count", &AfterDialogueResourceHandler::_res2Count).range(0, 999)
        .doc("the second resource's count that picks the second callback");
}

}  // namespace lifetrail
