<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Riavvia Lumrik per usare %1.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Concedi accesso</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Accesso al browser</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik può controllare quale scheda suona in %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Consenti a Lumrik di controllare quale scheda suona in %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloccato per %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Apri Chrome, Chromium o Brave per vederne lo stato</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Avvia al login</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Apri Lumrik automaticamente al login</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>In attesa della tua approvazione. Consenti Lumrik in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik non è riuscito ad aggiungersi agli elementi di login. Puoi aggiungerlo in %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik non è riuscito a rimuoversi dagli elementi di login. Puoi rimuoverlo in %1.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>le impostazioni delle applicazioni d'avvio del desktop</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Elementi di login</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Apri cartella di avvio automatico</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponibile nell'app installata</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Apri Lumrik al login</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>Operazione del portachiavi non riuscita (stato %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>su del %1 percento</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>giù del %1 percento</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>invariato</translation>
    </message>
</context>
</TS>
