package probe;

import java.util.HashMap;
import java.util.Map;
import org.gxeng2dx.lib.Gxeng2dxNativeInterface;
import org.vdovanu.zorq.sdk.lib.SDKNative;

/** The test's stand-in for the app. It keeps the last thing that it heard. */
public class App {
  public static class PayInfo {
    public String price;
  }

  private static volatile String heard = "";

  public static String heard() { return heard; }
  public static void load(String library) { System.load(library); }

  // Called by the game.

  public static void mix(boolean flag, int number, float real, String text) {
    heard = flag + " " + number + " " + real + " " + text.codePointCount(0, text.length()) + " " + text;
  }
  public static boolean isEmpty(String text) { return text.isEmpty(); }
  public static String nothing() { return null; }
  public static String halfAPair() { return "a\uD83D"; }
  public static boolean fail() { throw new IllegalStateException(); }
  public static void pay(PayInfo info) { heard = "price " + info.price; }
  public static App getInstance() { return new App(); }
  public void greet(String name) { heard = "hello " + name; }

  public static boolean survivesNull() {
    try {
      PayInfo none = null;
      return none.price.isEmpty();
    } catch (NullPointerException expected) {
      return true;
    }
  }

  // Calling the game.

  public static void logIn() {
    Gxeng2dxNativeInterface.init("anfan");
    Map<String, Object> result = new HashMap<>(Map.of("uid", "s3cret\uD83D\uDE00", "ucid", 12));
    result.put("uuid", null);
    for (int i = 0; i < 200; ++i) result.put("more" + i, "x");
    Gxeng2dxNativeInterface.nativeLoginCallback(result);
  }

  public static void useLibrary() {
    SDKNative.initPlatform("shop", 55, true, "", false, false, "a.b", "", "");
    SDKNative.verifyLogin("data", "sub");
    heard = Gxeng2dxNativeInterface.nativeGetExceptionInfo().roleID;
  }

  public static void logOutOnAnotherThread() throws InterruptedException {
    Thread thread = new Thread(Gxeng2dxNativeInterface::nativeLogoutCallback);
    thread.start();
    thread.join();
  }

  public static void readRoleOnAnotherThread() {
    new Thread(() -> heard = String.valueOf(SDKNative.getRoleObj())).start();
  }
}
