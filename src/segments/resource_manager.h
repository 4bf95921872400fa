#pragma once
// Segment resources: named integer counters on a segment object. Every change announces the new
// total to the counter's listeners. Names match exactly (case-sensitive); with a repeated name
// only the first record is ever found.

#include <string>
#include <vector>

#include "shell/game.h"

namespace lifetrail {

/// One counter; EventAction lives at run time only and starts empty in every load.
struct ResourceData {
    std::string ResourceName;
    int ResourceAmount = 0;  // the authored start value, changed at run time
    Event<int> EventAction;  // raised with the new total after every change

    ResourceData() = default;
    // Copies (loading, Instantiate) carry name and amount, never the subscribers.
    ResourceData(const ResourceData& other) : ResourceName(other.ResourceName), ResourceAmount(other.ResourceAmount) {}
    ResourceData& operator=(const ResourceData& other) {
        ResourceName = other.ResourceName;
        ResourceAmount = other.ResourceAmount;
        return *this;
    }
};

class ResourceManager : public Component {
    LT_REFLECT(ResourceManager);

public:
    std::vector<ResourceData> Resources;

    /// The first counter named resourceName, or null.
    ResourceData* TryGetResourceDataByName(const std::string& resourceName);
    /// Adds amount (any sign) and announces the new total; an unknown name changes nothing.
    void AddToResources(const std::string& resourceName, int amount);
    /// The counters' names, in list order.
    std::vector<std::string> GetAllEventData() const;
};

/// The names of a linked manager's counters; none without a manager.
std::vector<std::string> ResourceNamesOf(const Ref<ResourceManager>& manager);

}  // namespace lifetrail
