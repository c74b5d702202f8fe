#pragma once

#include <string>
#include <string_view>

/// The variants of the features that differ between editions.
enum class FunctionType : int {
  None = 0,
  OneEquipNoDrop = 1,
  MultipleEquipDrop = 2,
  VipEffectShop = 3,
  VipNoEffectShop = 4,
  ChangeMysticalCopy = 5,
  NoChangeMysticalCopy = 6,
  KrLvReward = 7,
  NoKrLvReward = 8,
  MaxLvlAdd = 9,
  ExtLvAdd = 10,
  OldSuperActivity = 11,
  NewSuperActivity = 12,
  ServerControl = 13,
  ClientControl = 14,
  NormalCharge = 15,
  WebViewCharge = 16,
  BrowserCharge = 17,
  PetMergeList = 18,
  TypeForPetMerger = 19,
  EffectLimitTimeKilled = 20,
  NoEffectLimitTimeKilled = 21,
  FriendInvitationOpen = 22,
  FriendInvitationClose = 23,
};

/// The variant that the file's word names, matched exactly.
FunctionType StringToFunctionType(std::string_view word);

/// The variant chosen for each feature. Fields bear the names of the file's sections.
struct GameFunctionCfgDef {
  FunctionType equip{};                ///< OneEquipNoDrop or MultipleEquipDrop
  FunctionType MysticalCopy{};         ///< ChangeMysticalCopy or NoChangeMysticalCopy
  FunctionType mySticMerchant{};       ///< VipEffectShop or VipNoEffectShop
  FunctionType msg_award{};            ///< KrLvReward or NoKrLvReward
  FunctionType leveldifference{};      ///< MaxLvlAdd or ExtLvAdd
  FunctionType activitychoose{};       ///< OldSuperActivity or NewSuperActivity
  FunctionType BBSUsingState{};        ///< ServerControl or ClientControl
  FunctionType ChargeInterface{};      ///< NormalCharge, WebViewCharge or BrowserCharge
  FunctionType petCanMerge{};          ///< PetMergeList or TypeForPetMerger
  std::string WeChatShare;             ///< channel tags, separated by ';'
  FunctionType time_limit_activity{};  ///< EffectLimitTimeKilled or NoEffectLimitTimeKilled
  FunctionType FriendInvitation{};     ///< FriendInvitationOpen or FriendInvitationClose

  /// True when any switch is unset.
  bool isEmpty() const;
};

/// "gameFunction.ini".
class GameFunctionCfg {
 public:
  /// Logs an error when a switch stays unset.
  static void load(const std::string& path);

  /// Whether this client's channel may share to WeChat.
  static bool isWeChatShare();

  static inline GameFunctionCfgDef functionData;
};
