package org.gxeng2dx.lib;

public class Gxeng2dxExceptionInfo {
  public String roleID, serverID, roleWhereId, gamePlatform, gameChannel, gameVersion, roleLvl;
}
