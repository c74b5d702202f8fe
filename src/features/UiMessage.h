#pragma once

/// The codes that features post for their own screens: on GameManagers::mUpdateUIPoster, or on their own poster where
/// that is said. They convert to the plain numbers that a Listener receives. What core tells the screens is a typed
/// event of hooks/RoleEvents.h instead.
struct UiMessage {
  enum Code : int {
    ConstellationResult = 6,  ///< value: 1 the star was lit, 0 the try failed
    BagLoaded = 8,            ///< the retinue's bag, with its message

    // 20 to 27 are the quest book's own. The next ones come from the friends; value: the role.
    FriendAdded = 32,
    FriendOnlineChanged = 33,
    FriendRequest = 34,
    FriendRemoved = 35,
    FriendIntimacyChanged = 36,
    RemovedByFriend = 37,

    GuildApplication = 39,  ///< from the guild's applications
    BlessingStatus = 40,
    BlessingCollected = 41,
    EnchantList = 47,
    EnchantWorn = 48,
    FashionMaterialsLoaded = 49,
    FashionMaterialsChanged = 50,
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
