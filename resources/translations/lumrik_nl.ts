<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Herstart Lumrik om %1 te gebruiken.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Toegang geven</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Browsertoegang</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik kan zien welk tabblad speelt in %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Sta Lumrik toe te zien welk tabblad speelt in %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Geblokkeerd voor %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Open Chrome, Chromium of Brave om hun status te zien</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Starten bij inloggen</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Open Lumrik automatisch wanneer je inlogt</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Wacht op je toestemming. Sta Lumrik toe in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik kon zichzelf niet toevoegen aan je inlogonderdelen. Je kunt het toevoegen in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik kon zichzelf niet verwijderen uit je inlogonderdelen. Je kunt het verwijderen in %1.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>de instellingen voor opstarttoepassingen van je bureaublad</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Inlogonderdelen</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Autostartmap openen</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Beschikbaar in de geïnstalleerde app</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Open Lumrik bij het inloggen</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>Sleutelhangerbewerking mislukt (status %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>%1 procent omhoog</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>%1 procent omlaag</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>onveranderd</translation>
    </message>
</context>
</TS>
