<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>重新启动 Lumrik 以使用%1。</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>授予访问权限</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>浏览器访问</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrik 可以查看%1中正在播放的标签页</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>允许 Lumrik 查看%1中正在播放的标签页</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>已对%1阻止</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>打开 Chrome、Chromium 或 Brave 以查看其状态</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>登录时自动打开 Lumrik</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>正在等待你的批准。请在%1中允许 Lumrik。</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrik 无法将自己添加到登录项。你可以在%1中添加。</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrik 无法将自己从登录项中移除。你可以在%1中移除。</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>桌面的开机启动程序设置</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>登录项</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>打开自动启动文件夹</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>在已安装的应用中可用</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>登录时打开 Lumrik</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>钥匙串操作失败(状态 %1)。</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>上涨百分之%1</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>下跌百分之%1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>无变化</translation>
    </message>
</context>
</TS>
