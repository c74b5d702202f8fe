package org.vdovanu.zorq.sdk.lib;

public class SDKNative {
  public static native void initPlatform(String clientChannel, int channelId, boolean useAccountService,
      String logoName, boolean logoOnCenter, boolean quotaPayment, String packageName, String button1, String button2);
  public static native void verifyLogin(String loginData, String channel);
  public static native RoleObj getRoleObj();
}
