/*
 * Numbers every text of the game from 0 to 107 without a gap, and lets code reach a text by its
 * distance from the first of its group. The numbers written out at the start of each group pin its
 * place, while the members between them count up by one. The order within a group therefore
 * matters as much as the names.
 */
#pragma once

namespace quorvane {

// A member added inside a group pushes the rest up against the next written number, and C++
// accepts two names for one value without complaint. One more after No would get 4, the same as
// BeastHunterTitle. So the written numbers of all later groups, and textCount, must move along.
enum class TextId {
    Ok = 0,
    Cancel,
    Yes,
    No,

    // Achievements. BonusGems takes the number of gems.
    BeastHunterTitle = 4,
    // Titles and descriptions alternate, so the title of the achievement at place n, from 0, is 4
    // + 2n: StarCollectorTitle, at place 5, is 14.
    BeastHunterDescription,
    BatmanTitle,
    BatmanDescription,
    SlowSlowQuickTitle,
    SlowSlowQuickDescription,
    FisherManTitle,
    FisherManDescription,
    MonsterHunterTitle,
    MonsterHunterDescription,
    StarCollectorTitle,
    StarCollectorDescription,
    CharmingGirlTitle,
    CharmingGirlDescription,
    FemmeFataleTitle,
    FemmeFataleDescription,
    BarbecueTitle,
    BarbecueDescription,
    PlasticSurgeryTitle,
    PlasticSurgeryDescription,
    ElectricShockTitle,
    ElectricShockDescription,
    DraculaTitle,
    DraculaDescription,
    QueenBeeTitle,
    QueenBeeDescription,
    AcidRainTitle,
    AcidRainDescription,
    BulletKeeperTitle,
    BulletKeeperDescription,
    RocketManiaTitle,
    RocketManiaDescription,
    WeaponMasterTitle,
    WeaponMasterDescription,
    FashionShowTitle,
    FashionShowDescription,
    Achieved,
    BonusGems,

    Continue = 42,

    SkillNone = 43,
    // A skill's text can be reached as SkillNone plus its place: SkillNone + 3 is 46,
    // SkillCoinDrop.
    SkillRunFast,
    SkillExtraLife,
    SkillCoinDrop,
    SkillWolfStop,
    SkillDoublePower,
    SkillDoubleJump,
    SkillIgnoreLaser,
    SkillIgnoreSpike,

    // Dialogue scripts, in the order spoken.
    Ending1 = 52,
    Ending2,
    Ending3,
    Ending4,
    Ending5,
    Ending6,
    Ending7,
    Ending8,
    Ending9,
    Ending10,
    Ending11,
    Ending12,
    Ending13,
    Ending14,

    NotEnoughGems = 66,

    CostumePimo = 67,
    CostumeMithril,
    CostumeIron,
    CostumeAstronaut,
    CostumeBunny,
    CostumeKid,
    CostumeWorker,
    CostumeFrog,
    CostumeSanta,
    CostumeBaby,
    CostumeBatty,
    CostumeSunglass,
    CostumeRed,
    CostumeIndian,
    CostumeHook,

    // StageTitle takes the theme and the stage, counted from 1; BuyItemsQuestion takes the number of items.
    Restart = 82,
    StageTitle,
    CostumeAlreadySelected,
    CostumeLocked,
    ItemExtraLife,
    ItemImmortal,
    ItemInvisible,
    ItemGuidedMissile,
    ItemDoubleJump,
    BuyItemsQuestion,
    NotEnoughCoins,
    ThanksForPurchasing,
    Skip,

    // Dialogue scripts, in the order spoken.
    Opening1 = 95,
    Opening2,
    Opening3,
    Opening4,
    Opening5,
    Opening6,
    Opening7,
    Opening8,

    BuyWeaponQuestion = 103,
    BuyCostumeQuestion,
    DailyBonus,
    QuitQuestion,
    ReviewRequest,
};
// One more than the last member, ReviewRequest, which is 107. It sets the size of textTable.
inline constexpr int textCount = 108;

/// The text that many places further on.
constexpr TextId operator+(TextId id, int places) {
    // The range is not checked: Ending1 + 13 is Ending14, but Ending1 + 14 is already
    // NotEnoughGems.
    return static_cast<TextId>(static_cast<int>(id) + places);
}

} // namespace quorvane
