#pragma once

/// The codes that managers post for screens: on Game::mUpdateUIPoster, or on their own poster where that is said.
/// They convert to the plain numbers that a Listener receives.
struct UiMessage {
  enum Code : int {
    RefreshAll = 0,
    ExperienceGained = 1,
    Level = 2,
    Experience = 3,
    PaidCurrency = 4,
    Gold = 5,
    ConstellationResult = 6,  ///< value: 1 the star was lit, 0 the try failed
    BattlePoints = 7,
    BagLoaded = 8,          ///< with the message; the retinue's bag uses it too
    BagChanged = 9,         ///< with the message
    EquipSlotChanged = 11,  ///< value: the slot + 1
    ItemComposed = 12,
    EquipStrengthened = 13,
    BaptizeResult = 15,  ///< value: 0 done, 1 recovered, 2 refused
    EquipLoaded = 16,
    SkillListed = 17,   ///< value: the skill
    SkillStudied = 18,  ///< value: the skill
    SkillStudyOther = 19,

    // 20 to 27 are the quest book's own. The next ten come from the other players and the friends; value: the role.
    TownRoleEntered = 28,
    TownRolesCleared = 29,
    TownRoleLeft = 30,
    SearchResult = 31,
    FriendAdded = 32,
    FriendOnlineChanged = 33,
    FriendRequest = 34,
    FriendRemoved = 35,
    FriendIntimacyChanged = 36,
    RemovedByFriend = 37,

    TitleTipPending = 38,
    GuildApplication = 39,  ///< from the guild's applications
    BlessingStatus = 40,
    BlessingCollected = 41,
    FusionDone = 42,
    FriendStateChanged = 44,    ///< value: the role
    TownRoleStateChanged = 45,  ///< value: the role
    EnchantCurrencies = 46,
    EnchantList = 47,
    EnchantWorn = 48,
    FashionMaterialsLoaded = 49,
    FashionMaterialsChanged = 50,
    Awakened = 51,
    RetinueBagChanged = 52,
    PetEquipBagLoaded = 53,
    PetEquipBagChanged = 54,
    PetEquipLoaded = 55,
    PetEquipSlotChanged = 56,
    RefinedIron = 58,
    MountBagLoaded = 59,
    MountBagChanged = 60,
    CutePetBagLoaded = 61,
    CutePetBagChanged = 62,
  };
};
