<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>Reinicie o Lumrik para usar %1.</translation>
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
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>Conceder acesso</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Acesso ao navegador</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>O Lumrik pode ver qual aba toca em %1</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>Permita que o Lumrik veja qual aba toca em %1</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>Bloqueado para %1</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>Abra o Chrome, Chromium ou Brave para ver o status</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>Abra o Lumrik automaticamente ao iniciar sessão</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>Aguardando sua aprovação. Permita o Lumrik em %1.</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>O Lumrik não conseguiu se adicionar aos itens de início. Você pode adicioná-lo em %1.</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>O Lumrik não conseguiu se remover dos itens de início. Você pode removê-lo em %1.</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>as configurações de aplicativos de inicialização da sua área de trabalho</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>Itens de início</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Abrir pasta de inicialização automática</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>Disponível no app instalado</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>Abrir o Lumrik ao iniciar sessão</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>A operação do chaveiro falhou (status %1).</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>alta de %1 por cento</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>queda de %1 por cento</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inalterado</translation>
    </message>
</context>
</TS>
