#pragma once

#include "ui/EnableLayer.h"

#include <string>

namespace engine {
class ScrollView;
} // namespace engine

namespace quorvane {

class StrokeLabel;

struct AchievementInfo {
    static AchievementInfo createAchievement(const char* key, const char* title, const char* description, int target,
                                             int unused, int reward);

    MenuItem* claimButton = nullptr;
    std::string key;
    std::string title;
    std::string description;
    int target = 0;
    /// In gems.
    int reward = 0;
    bool rewardTaken = false;
};

/// The popup that lists the achievements and pays out their rewards.
class AchievementManager : public EnableLayer {
public:
    AchievementManager();

    static std::shared_ptr<AchievementManager> create();

    /// Shows the stored progress in every row.
    void updateAchievement();
    /// The sender's tag is the row.
    void getRewards(Node& sender);
    void messageBoxClosed();
    void onGameCenterClick();
    void onScrollUp();
    void onScrollDown();
    void goBack();

    void showGameCenterAchievement() {}
    void showGameCenterLeaderboard() {}

private:
    Size addPanel();
    void addList();
    void addRow(AchievementInfo& info, Vec2 middle);
    void addArrows(Size panel);
    void addGamesButton(Size panel);
    void updateRow(std::size_t row);

    Size winSize = windowSize();
    // These four are indexed by row.
    std::vector<AchievementInfo> achievements;
    std::vector<std::shared_ptr<MenuItem>> claimButtons;
    std::vector<StrokeLabel*> progressLabels;
    std::vector<Sprite*> rowBackgrounds;
    ScrollView* scrollView = nullptr;
    int scrollStep;
};

} // namespace quorvane
