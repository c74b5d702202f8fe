package org.gxeng2dx.lib;

import java.util.Map;

public class Gxeng2dxNativeInterface {
  public static native void init(String tag);
  public static native void nativeLoginCallback(Map<String, ?> result);
  public static native void nativeLogoutCallback();
  public static native Gxeng2dxExceptionInfo nativeGetExceptionInfo();
}
