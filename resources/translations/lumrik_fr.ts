<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Redémarrez Lumrik pour utiliser %1.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Autoriser l'accès</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Accès au navigateur</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik peut voir quel onglet joue dans %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Autorisez Lumrik à voir quel onglet joue dans %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloqué pour %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Ouvrez Chrome, Chromium ou Brave pour voir leur état</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à l'ouverture de session</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Ouvrir Lumrik automatiquement à l'ouverture de session</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>En attente de votre accord. Autorisez Lumrik dans %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik n'a pas pu s'ajouter à vos éléments de connexion. Vous pouvez l'ajouter dans %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik n'a pas pu se retirer de vos éléments de connexion. Vous pouvez le retirer dans %1.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>les réglages des applications au démarrage de votre bureau</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Éléments de connexion</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Ouvrir le dossier de démarrage automatique</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponible dans l'app installée</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Ouvrir Lumrik à l'ouverture de session</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>L'opération du trousseau a échoué (statut %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>hausse de %1 pour cent</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>baisse de %1 pour cent</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
</context>
</TS>
