#pragma once

class Graph;

/// The main role as the growth screens preview it: a standing model of a body resource that faces right. In no scene;
/// the caller adds it. Null when the resource cannot be shown.
Graph* makeRolePreview(int bodyResId);

/// The weapon that the main role shows: its real weapon while it wears the wardrobe's first weapon, else the fashion.
int previewWeaponOfMainRole();
