#pragma once

#include <string>

#include "common/Server.h"

/// What the client keeps between runs. Every setter writes the store at once, and passwords are stored encrypted.
/// Nothing fails towards the caller: a value that was never stored reads as its default. Main thread.
class Settings {
 public:
  Settings() = delete;

  static constexpr const char* Key_Account = "account";
  static constexpr const char* Key_Password = "password";
  static constexpr const char* Key_TouristsAccount = "touristsAccount";
  static constexpr const char* Key_TouristsPassword = "touristsPassword";
  static constexpr const char* Key_ServerID = "lastServerID";
  static constexpr const char* Key_ServerViewID = "lastServerViewID";
  static constexpr const char* Key_ServerName = "lastServerName";
  static constexpr const char* Key_ServerIP = "lastServerIP";
  static constexpr const char* Key_ServerPort = "lastServerPort";
  static constexpr const char* Key_ClientVersion = "clientVersion";
  static constexpr const char* Key_IsShowRole = "isShowRole";
  static constexpr const char* Key_IsPlayBGM = "isPlayBGM";
  static constexpr const char* Key_IsPlaySoundEffect = "isPlaySoundEffect";
  static constexpr const char* Key_ElectionDisturb = "electionDisturb";
  static constexpr const char* Key_AutoUpdatePackageURL = "autoUpdatePackageURL";
  static constexpr const char* Key_AutoUpdateVersionURL = "autoUpdateVersionURL";
  static constexpr const char* Key_PurchaseRoleID = "PurR";
  static constexpr const char* Key_PurchaseTransaction = "PurT";
  static constexpr const char* Key_PurchaseServerID = "PurS";
  static constexpr const char* Key_ProductPrice = "myProductID";
  static constexpr const char* Key_SourceTransaction = "sourceTra";
  static constexpr const char* Key_CurrencyCode = "currencyCode";
  static constexpr const char* Key_UDID = "UDIDToKeyChain";

  static std::string getAccount();
  static std::string getPassword();
  static void saveAccountAndPassword(const std::string& account, const std::string& password);
  /// A login's account and password wait here until the server lets the player in, so that a refused attempt keeps
  /// what was saved before. Holding again replaces them; keeping saves them and forgets them; dropping forgets them.
  static void holdAccountAndPassword(const std::string& account, const std::string& password);
  static void keepHeldAccountAndPassword();
  static void dropHeldAccountAndPassword();

  static std::string getTouristsAccount();
  static std::string getTouristPassword();
  static void saveTouristsAccount(const std::string& account, const std::string& password);

  /// Only the ids, the name and the address are kept.
  static Server getLastServerInfo();
  static void saveLastServerInfo(const Server& server);

  static std::string getClientVersion();
  static void saveClientVersion(const std::string& version);

  // Switches that start out on.
  static bool getIsShowOtherRole();
  static void saveIsShowOtherRole(bool on);
  static bool getIsPlayBackgroundMusic();
  static void saveIsPlayBackgroundMusic(bool on);
  static bool getIsPlaySoundEffect();
  static void saveIsPlaySoundEffect(bool on);

  // Switches that start out off. The quality filters are stored under keys of their screens' choice.
  static bool getElectionDisturbValue();
  static void saveElectionDisturbValue(bool on);
  static bool getPetEquipQuaState(const std::string& key);
  static void savePetEquipQuaState(const std::string& key, bool on);
  static bool getMountMaterialQuaState(const std::string& key);
  static void saveMountMaterialQuaState(const std::string& key, bool on);

  // A pending purchase.
  static int getTransationRoleID();
  static void saveTransationRoleID(int roleId);
  static std::string getPurchasedTransaction();
  static void savePurchasedTransaction(const std::string& transaction);
  static int getPurchasedServerID();
  static void savePurchasedServerID(int serverId);
  static std::string getProductPrice();
  static void saveProductPrice(float price);
  static std::string getSourceTransaction();
  static void saveSourceTransaction(const std::string& transaction);
  static std::string getCurrencyCode();
  static void saveCurrencyCode(const std::string& code);

  static std::string getUDIDToKeyChain();
  static void saveUDIDToKeyChain(const std::string& udid);

  /// Writes what others have changed in the engine's store.
  static void saveSettings();
};
