#pragma once
// The components that change and watch a segment's counters:
//   ResourceGenerator               adds to a counter when a designer callback calls it
//   ResourceListener                fires its callback whenever the total equals _invokeAtCount
//   AfterDialogueResourceHandler    counts changes of two counters as answers; at the third
//                                   answer it opens the gate of the counter that got more

#include <string>
#include <vector>

#include "segments/resource_manager.h"
#include "shell/game.h"

namespace lifetrail {

class SectionLoader;

class ResourceGenerator : public Component {
    LT_REFLECT(ResourceGenerator);

public:
    void GenerateResource(int amount) { _resourceManager->AddToResources(_resource, amount); }
    std::vector<std::string> GetAllEventData() const { return ResourceNamesOf(_resourceManager); }
    /// The counter it adds to, for content checks.
    const Ref<ResourceManager>& Manager() const { return _resourceManager; }
    const std::string& ResourceName() const { return _resource; }

private:
    Ref<ResourceManager> _resourceManager;
    std::string _resource;
};

class ResourceListener : public Component {
    LT_REFLECT(ResourceListener);

public:
    std::vector<std::string> GetAllEventData() const { return ResourceNamesOf(_resourceManager); }
    /// The counter it watches, for content checks.
    const Ref<ResourceManager>& Manager() const { return _resourceManager; }
    const std::string& ResourceName() const { return _resource; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void TaskOnResourceChange(int amount);

private:
    Ref<ResourceManager> _resourceManager;
    std::string _resource;
    DesignerCallback _customCallback;
    int _invokeAtCount = 0;
};

class AfterDialogueResourceHandler : public Component {
    LT_REFLECT(AfterDialogueResourceHandler);

public:
    std::vector<std::string> GetAllEventData() const { return ResourceNamesOf(_resourceManager); }
    /// The two counters it compares, for content checks.
    const Ref<ResourceManager>& Manager() const { return _resourceManager; }
    std::vector<std::string> ResourceNames() const { return {_resource1, _resource2}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TaskOnResourceChange(int amount);
    void TaskOnResourceTwoChange(int amount);
    void TryOpenGate();

    Ref<ResourceManager> _resourceManager;
    std::string _resource1, _resource2;
    Ref<SectionLoader> _section1, _section2;
    int _res1Count = 0, _res2Count = 0;
};

}  // namespace lifetrail
