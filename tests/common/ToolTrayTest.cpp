// The tool tray at the right edge, in the levels that have one, played by their walkthroughs.

#include "Globals.h"
#include "Matchers.h"

namespace play {
namespace {

constexpr Point kTrayPlace{970.82 + game::iphone5pos, 398.92};

struct Tray {
    int level;
    const char* panel;
    std::vector<std::string> thumbs;   ///< Each is offered, and so pulses, on the way.
    std::vector<std::string> spent{};  ///< What a used thumb shows.
};

const Tray kTrays[] = {
    {1,
     "classroom_sidePanel.png",
     {"Roadclinig_Broom_Thumb.png", "Roadclinig_Spray_Thumb.png", "Roadclinig_Siol_Thumb.png",
      "Roadclinig_CoalTar_Thumb.png", "Roadclinig_Paint_thumb.png"}},
    {2,
     "classroom_sidePanel.png",
     {"classroom_Spider_web_tool_thumb.png", "classroom_Towel_thumb.png", "classroom_Mop_thumb.png",
      "classroom_Hand_vacuum_thumb.png", "classroom_Duster_thomb.png"}},
    {4,
     "aripollution_ToolPanel.png",
     {"aripollution_water_can_thumb.png", "aripollution_shovel_thumb.png", "aripollution_Plant_thumb.png"}},
    {6,
     "organic_Panel.png",
     {"organic_Tool_Thumb1.png", "organic_Tool_Thumb2.png", "organic_Tool_Thumb3.png", "organic_Tool_Thumb4.png"},
     {"organic_empty_balti.png"}},
};

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// How far the box reaches out of the screen, at its worst side.
double overhang(const Rect& box) {
    const Rect screen = Player::view();
    return std::max(
        {screen.left - box.left, box.right - screen.right, screen.bottom - box.bottom, box.top - screen.top});
}

void PrintTo(const Tray& tray, std::ostream* out) {
    *out << tray.panel;
}

class ToolTray : public testing::TestWithParam<Tray> {};

TEST_P(ToolTray, LiesWhollyOnTheScreenWhileItsThumbsPulse) {
    const Tray& tray = GetParam();
    const Walkthrough& walkthrough = Walkthrough::of(tray.level);
    std::map<std::string, double> reachingOut;
    std::map<std::string, std::pair<double, double>> widths;  // at rest, and the widest
    int panelSeen = 0;
    Player player;
    player.openLevel(tray.level);
    player.onFrame = [&] {
        for (const Seen& seen : player.look()) {
            const bool atRest = seen.name == tray.panel && engine::distance(seen.at, kTrayPlace) < 0.01;
            const bool isThumb = holds(tray.thumbs, seen.name);
            if (!seen.visible || !(atRest || isThumb || holds(tray.spent, seen.name))) continue;
            panelSeen += atRest;
            if (overhang(seen.box) > 0) reachingOut[seen.name] = std::max(reachingOut[seen.name], overhang(seen.box));
            if (isThumb) {
                auto& [rest, widest] = widths.try_emplace(seen.name, seen.box.width(), 0).first->second;
                widest = std::max(widest, seen.box.width());
            }
        }
    };
    // A thumb is picked as soon as it lights up, so each is watched through a whole pulse first.
    std::set<std::string> watched;
    const auto litAnew = [&] {
        for (const std::string& thumb : tray.thumbs) {
            if (!watched.contains(thumb) && player.seesLit(thumb)) return watched.insert(thumb).second;
        }
        return false;
    };
    while (!player.heard(Walkthrough::kFanfare)) {
        walkthrough.playUntil(player, [&] { return player.heard(Walkthrough::kFanfare) || litAnew(); });
        player.wait(0.5);
    }

    EXPECT_THAT(reachingOut, IsEmpty());
    EXPECT_GT(panelSeen, 0);
    for (const std::string& thumb : tray.thumbs) {
        const auto seen = widths.find(thumb);
        ASSERT_NE(seen, widths.end()) << thumb << " was never seen";
        EXPECT_GE(seen->second.second, 1.19 * seen->second.first) << thumb << " was not seen pulsing";
    }
}

INSTANTIATE_TEST_SUITE_P(, ToolTray, testing::ValuesIn(kTrays),
                         [](const auto& test) { return Walkthrough::of(test.param.level).name; });

}  // namespace
}  // namespace play
