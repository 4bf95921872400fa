/*
 * Runs the map scene from entry to the choice of the next level. Start launches StartMap, which
 * takes the level order, turns the stored level counter into a position and gives the nodes their
 * records; OpenLevelNodes then unlocks, scrolls and marks. It ends with either the start button or
 * the offer panel, whose handlers ask for a scene load, show an ad or skip ahead. Positions count
 * from 0 while the stored counter and level ids count from 1, and LevelIdAt with NodeDataFor
 * translates between them.
 */
#include "map/map_opener.h"

#include <string>

#include "platform/data/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "services/ads/rewarded_ad_manager.h"
#include "shell/event_manager.h"
#include "shell/owned_tween.h"
#include "shell/preference_manager.h"
#include "shell/scene_system.h"
#include "shell/game_sounds.h"

namespace lifetrail {

// Registered in Awake so that LevelNode and LevelSelectionController can find the map through
// SceneInstance.
void MapOpener::Awake() { SceneInstance<MapOpener>::Register(*this); }

void MapOpener::Start() { StartRoutine(StartMap()); }

Routine MapOpener::StartMap() {
    _adPanel->SetActive(false);
    _startButton->SetActive(false);
    // By the next frame the nodes show their locked state and the scene system holds the order.
    co_await NextFrame();

    SceneSystem* sceneSystem = SceneInstance<SceneSystem>::Find();
    if (!sceneSystem) {
        LogError("map: MapOpener: the map scene holds no SceneSystem; the map stays locked");
        co_return;
    }
    _levelOrder = sceneSystem->LevelOrder;
    totalLevel = static_cast<int>(_levelOrder.size());
    // Scenes before kFirstLevelBuildIndex are not levels, so they are taken off the count.
    if (totalLevel == 0) totalLevel = SceneManagement().sceneCountInBuildSettings() - SceneSystem::kFirstLevelBuildIndex;
    if (totalLevel <= 0) {
        LogError("map: MapOpener: no level order and no level scene in the build; the map stays locked");
        totalLevel = 0;
        co_return;
    }
    // A stored counter below 1 would give a negative position.
    _currentSceneIndex = ((PreferenceManager::CurrentLevel() - 1) % totalLevel + totalLevel) % totalLevel;

    for (int i = 0; i < static_cast<int>(_levelNodes.size()) && HasLevel(i); ++i) {
        // The number shown is the node's place in the order, not its level id.
        if (const NodeData* record = NodeDataAt(i)) _levelNodes[static_cast<size_t>(i)]->UpdateNodeIcons(*record, i + 1);
    }
    co_await OpenLevelNodes();
}

Routine MapOpener::OpenLevelNodes() {
    co_await Seconds(kOpenDelay);
    // An order longer than the node list leaves the current level without a node: the map then
    // neither scrolls nor marks one, and the level is still offered or started.
    LevelNode* current = NodeAt(_currentSceneIndex);
    if (!current)
        LogError("map: MapOpener: no level node at position " + std::to_string(_currentSceneIndex) + " (" +
                 std::to_string(_levelNodes.size()) + " nodes); no node is marked current");
    auto markCurrent = [current] {
        if (!current) return;
        PlayGameSound(GameSound::MapNode);
        current->UnlockNode();
        current->SetCurrentNode();
    };

    // No earlier node needs unlocking at position 0, so the node is marked at once while the
    // scroll runs.
    if (_currentSceneIndex == 0) {
        markCurrent();
        if (current) ScrollTo(ScrollTarget(*current));
        _startButton->SetActive(true);
        co_return;
    }

    // The current node is left out and stays locked until the scroll ends: at position 2, nodes 0
    // and 1 open here.
    for (int i = 0; i < _currentSceneIndex; ++i)
        if (LevelNode* node = NodeAt(i)) node->UnlockNode();
    if (current) ScrollTo(ScrollTarget(*current));
    // This matches the tween's length, so the sound and the mark come as the content arrives.
    co_await Seconds(kScrollTime);

    markCurrent();
    const NodeData* record = NodeDataAt(_currentSceneIndex);
    if (record && record->isSpecial) {
        StartRoutine(ShowAdPanel());
        co_return;
    }
    _startButton->SetActive(true);
}

Routine MapOpener::ShowAdPanel() {
    _adPanel->SetActive(true);
    co_await Seconds(_rejectButtonDelay);
    _rejectButton->SetActive(true);
}

// Both points are taken in the scroll view's local space, so their difference is in the view's own
// units. A content y of 100 and a node y of -300 give 400 * 1.5 = 600, which ScrollTo uses as the
// final anchored y, not as an offset.
float MapOpener::ScrollTarget(const LevelNode& current) const {
    const Transform& view = _scrollRect->transform();
    const Vector3 content = view.InverseTransformPoint(_scrollRect->content()->position());
    const Vector3 node = view.InverseTransformPoint(current.transform().position());
    return (content.y - node.y) * kScrollFactor;
}

void MapOpener::ScrollTo(float anchoredY) {
    Ref<RectTransform> content = _scrollRect->content();
    // The lambdas hold their own copy of the Ref, since the tween runs on after this function
    // returns. x is read back at each step, so only y is driven.
    auto scroll = [content](float y) { content->SetAnchoredPosition(Vector2(content->anchoredPosition().x, y)); };
    OwnedBy(*this, Tween::Value([content] { return content->anchoredPosition().y; }, scroll, anchoredY, kScrollTime));
}

void MapOpener::OpenNextScene() { EventManager::SceneLoadEvent(); }

void MapOpener::WatchAd() {
    RewardedAdManager* ads = SceneInstance<RewardedAdManager>::Find();
    if (!ads) {
        LogError("map: MapOpener: WatchAd without a RewardedAdManager; the offer panel stays open");
        return;
    }
    ads->ShowRewardedAd(RewardedAdType::SpecialLevel);
}

void MapOpener::SkipNextScene() {
    if (totalLevel <= 0) {
        LogError("map: MapOpener: SkipNextScene with no level on the map; nothing to skip to");
        return;
    }
    // From special position 2, with 3 special and 4 ordinary, this moves to 3, the loop moves to
    // 4, and the counter is stored as 5.
    ++_currentSceneIndex;
    // Through the level order, as the offer looked it up; a level without a record is ordinary.
    for (int extra = 0; extra < kMaxExtraSkips; ++extra) {
        const NodeData* record = NodeDataAt(_currentSceneIndex);
        if (!record || !record->isSpecial) break;
        ++_currentSceneIndex;
    }
    // Unwrapped: the scene system wraps the counter when it picks the scene.
    PreferenceManager::SetCurrentLevel(_currentSceneIndex + 1);
    EventManager::SceneLoadEvent();
}

void MapOpener::SetSpecialSprite(std::shared_ptr<Sprite> sprite) { _adPanelImage->SetSprite(std::move(sprite)); }

// Changes what is shown but neither _currentSceneIndex nor the stored level. Every node is locked
// first, which clears the previous mark; an index with no node or level leaves none marked.
void MapOpener::SelectSpecificNode(int index) {
    for (int i = 0; i < static_cast<int>(_levelNodes.size()); ++i) {
        LevelNode& node = *_levelNodes[static_cast<size_t>(i)];
        node.LockNode();
        if (!HasLevel(i)) continue;
        // maxLevel is itself included: 3 opens positions 0 to 3. The chosen node is marked even
        // beyond that limit.
        if (i < maxLevel + 1) node.UnlockNode();
        if (i == index) node.SetCurrentNode();
    }
}

// The position must not be negative. With order {4, 2, 7}, position 4 wraps to 1 and gives id 2;
// with no order and 9 levels, position 10 wraps to 1 and also gives id 2.
int MapOpener::LevelIdAt(int position) const {
    if (totalLevel <= 0) return 0;
    const int wrapped = position % totalLevel;
    return _levelOrder.empty() ? wrapped + 1 : _levelOrder[static_cast<size_t>(wrapped)];
}

const NodeData* MapOpener::NodeDataFor(int levelId) {
    if (levelId >= 1 && levelId <= static_cast<int>(_nodeDatas.size())) return &_nodeDatas[static_cast<size_t>(levelId - 1)];
    // insert reports true only when the id is new, which keeps repeated lookups from logging
    // again. Id 0, meaning no level, also ends up here.
    if (_reportedMissing.insert(levelId).second)
        LogError("map: MapOpener: no NodeData for level id " + std::to_string(levelId) + " (" +
                 std::to_string(_nodeDatas.size()) + " records); its node keeps the artwork it has");
    return nullptr;
}

LevelNode* MapOpener::NodeAt(int position) const {
    if (position < 0 || position >= static_cast<int>(_levelNodes.size())) return nullptr;
    return &*_levelNodes[static_cast<size_t>(position)];
}

LT_REGISTER_COMPONENT(MapOpener, Component) {
    field("_scrollRect", &MapOpener::_scrollRect);
    field("_levelNodes", &MapOpener::_levelNodes);
    field("_nodeDatas", &MapOpener::_nodeDatas);
    field("_adPanel", &MapOpener::_adPanel);
    field("_adPanelImage", &MapOpener::_adPanelImage);
    field("_startButton", &MapOpener::_startButton);
    field("_rejectButton", &MapOpener::_rejectButton);
    field("_rejectButtonDelay", &MapOpener::_rejectButtonDelay).range(0, 30).unit("s")
        .doc("wait before the special offer's reject button shows");
    field("_currentSceneIndex", &MapOpener::_currentSceneIndex);
    field("maxLevel", &MapOpener::maxLevel).range(0, 999).doc("highest node position SelectSpecificNode unlocks");
    field("totalLevel", &MapOpener::totalLevel).range(0, 999).doc("length of the level order, set when the map starts");
    method("OpenNextScene", &MapOpener::OpenNextScene);
    method("WatchAd", &MapOpener::WatchAd);
    method("SkipNextScene", &MapOpener::SkipNextScene);
    method("SelectSpecificNode", &MapOpener::SelectSpecificNode);
}

}  // namespace lifetrail
