<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Reinicia Lumrik para usar %1.</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Dar acceso</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Acceso al navegador</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik puede comprobar qué pestaña suena en %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Permite que Lumrik compruebe qué pestaña suena en %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloqueado para %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Abre Chrome, Chromium o Brave para ver su estado</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Abre Lumrik automáticamente al iniciar sesión</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Esperando tu aprobación. Permite Lumrik en %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik no pudo añadirse a tus elementos de inicio. Puedes añadirlo en %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik no pudo quitarse de tus elementos de inicio. Puedes quitarlo en %1.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>los ajustes de aplicaciones de inicio de tu escritorio</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Elementos de inicio</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Abrir carpeta de inicio automático</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponible en la app instalada</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Abrir Lumrik al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>La operación del llavero falló (estado %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>sube %1 por ciento</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>baja %1 por ciento</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
</context>
</TS>
