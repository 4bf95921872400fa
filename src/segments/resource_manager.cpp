/*
 * Keeps the counters in a plain list, searched by name from the front. AddToResources finds the
 * record, changes it and then tells its subscribers.
 */
#include "segments/resource_manager.h"

namespace lifetrail {

// The pointer leads into Resources, so use it at once; growing or replacing the list can leave it
// dangling.
ResourceData* ResourceManager::TryGetResourceDataByName(const std::string& resourceName) {
    for (ResourceData& data : Resources)
        if (data.ResourceName == resourceName) return &data;
    return nullptr;
}

void ResourceManager::AddToResources(const std::string& resourceName, int amount) {
    ResourceData* data = TryGetResourceDataByName(resourceName);
    if (!data) return;
    // Stored before the announcement, so a handler that reads the record sees the total it was
    // passed: 4 with an amount of -1 stores and announces 3.
    data->ResourceAmount += amount;
    data->EventAction.Invoke(data->ResourceAmount);
}

std::vector<std::string> ResourceManager::GetAllEventData() const {
    std::vector<std::string> names;
    for (const ResourceData& data : Resources) names.push_back(data.ResourceName);
    return names;
}

std::vector<std::string> ResourceNamesOf(const Ref<ResourceManager>& manager) {
    if (!manager) return {};
    return manager->GetAllEventData();
}

LT_REGISTER_RECORD(ResourceData) {
    field("ResourceName", &ResourceData::ResourceName);
    field("ResourceAmount", &ResourceData::ResourceAmount).doc("the start value; changed at run time");
}

LT_REGISTER_COMPONENT(ResourceManager, Component) { field("Resources", &ResourceManager::Resources); }

}  // namespace lifetrail
