package org.vdovanu.zorq.sdk.lib;

public record RoleObj(int id, int serverId, String name, String serverName, int level, int createTime) {}
