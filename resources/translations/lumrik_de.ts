<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Starte Lumrik neu, um %1 zu verwenden.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Browserzugriff</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik kann prüfen, welcher Tab in %1 spielt</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Erlaube Lumrik zu prüfen, welcher Tab in %1 spielt</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Blockiert für %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Öffne Chrome, Chromium oder Brave, um ihren Status zu sehen</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Lumrik beim Anmelden automatisch öffnen</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Wartet auf deine Zustimmung. Erlaube Lumrik in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik konnte sich nicht zu deinen Anmeldeobjekten hinzufügen. Du kannst es in %1 hinzufügen.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik konnte sich nicht aus deinen Anmeldeobjekten entfernen. Du kannst es in %1 entfernen.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>den Autostart-Einstellungen deiner Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Anmeldeobjekte</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Autostart-Ordner öffnen</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>In der installierten App verfügbar</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Lumrik beim Anmelden öffnen</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>Schlüsselbundvorgang fehlgeschlagen (Status %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>plus %1 Prozent</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>minus %1 Prozent</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
</context>
</TS>
