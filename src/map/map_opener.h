#pragma once
// MapOpener: the level map between levels. On entry it unlocks the nodes up to the player's place
// in the level order, scrolls to the current node and marks it, then shows the start button, or
// for a special level the offer panel (watch a rewarded ad to play it, or reject and skip it).
//
// Node position i shows level id LevelOrder[i]; its record is _nodeDatas[id - 1]. With an empty
// level order the map follows the build order (position i is level id i + 1 of the build's level
// scenes), as the scene system does. Nodes without a level-order entry, and nodes whose level id
// has no record, stay locked; each missing record is reported once.

#include <set>
#include <vector>

#include "map/level_node.h"
#include "map/node_data.h"
#include "services/ads/ad_requests.h"
#include "shell/game.h"
#include "shell/scene_instance.h"

namespace lt {
class Image;
class ScrollRect;
}  // namespace lt

namespace lifetrail {

class MapOpener : public Component, public SpecialLevelOffer {
    LT_REFLECT(MapOpener);

public:
    static constexpr float kOpenDelay = 0.2f;      // before the nodes open
    static constexpr float kScrollTime = 0.5f;     // the content's move to the current node
    static constexpr float kScrollFactor = 1.5f;   // of the content-to-node distance
    static constexpr int kMaxExtraSkips = 30;      // special levels skipped after the first

    /// The last MapOpener created counts.
    static constexpr InstanceRule kInstanceRule = InstanceRule::LastKept;

    /// Starts the current level (the start button).
    void OpenNextScene();
    /// Offers the special level for a rewarded ad (the offer panel's watch button).
    void WatchAd();
    /// Skips the special level, and any that follow it, to the next ordinary one (the reject
    /// button, and a special-level ad that ends without a reward).
    void SkipNextScene() override;
    void SetSpecialSprite(std::shared_ptr<Sprite> sprite);
    /// Redraws the nodes as if `index` were current (level picking).
    void SelectSpecificNode(int index);

    int currentSceneIndex() const { return _currentSceneIndex; }
    /// Record k describes level id k + 1.
    const std::vector<NodeData>& NodeDatas() const { return _nodeDatas; }

    int maxLevel = 3;     // highest node position SelectSpecificNode unlocks
    int totalLevel = 9;   // length of the level order, set when the map starts

protected:
    void Awake() override;
    void Start() override;

private:
    Routine StartMap();
    Routine OpenLevelNodes();
    Routine ShowAdPanel();
    /// Level id at a position of the order (wrapping); 0 when the map has no level.
    int LevelIdAt(int position) const;
    /// The record of a level id, or null (reported once per id).
    const NodeData* NodeDataFor(int levelId);
    const NodeData* NodeDataAt(int position) { return NodeDataFor(LevelIdAt(position)); }
    /// The node at a map position, or null.
    LevelNode* NodeAt(int position) const;
    /// Nodes past the order's length have no level and never open.
    bool HasLevel(int position) const { return position >= 0 && position < totalLevel; }
    float ScrollTarget(const LevelNode& current) const;
    void ScrollTo(float anchoredY);

    Ref<ScrollRect> _scrollRect;
    std::vector<Ref<LevelNode>> _levelNodes;
    std::vector<NodeData> _nodeDatas;
    Ref<GameObject> _adPanel;
    Ref<Image> _adPanelImage;
    Ref<GameObject> _startButton;
    Ref<GameObject> _rejectButton;
    float _rejectButtonDelay = 3.0f;
    int _currentSceneIndex = 1;

    std::vector<int> _levelOrder;     // the scene system's, taken when the map starts
    std::set<int> _reportedMissing;   // level ids whose missing record was logged

};

}  // namespace lifetrail
