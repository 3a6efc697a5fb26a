<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Restart Lumrik to use %1.</source>
        <translation>%1を使うにはLumrikを再起動してください。</translation>
    </message>
</context>
<context>
    <name>AutomationAccess</name>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Grant access</source>
        <translation>アクセスを許可</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>ブラウザへのアクセス</translation>
    </message>
</context>
<context>
    <name>BrowserAutomationAccess</name>
    <message>
        <source>Lumrik can check which tab plays in %1</source>
        <translation>Lumrikは%1で再生中のタブを確認できます</translation>
    </message>
    <message>
        <source>Allow Lumrik to check which tab plays in %1</source>
        <translation>%1で再生中のタブの確認をLumrikに許可してください</translation>
    </message>
    <message>
        <source>Blocked for %1</source>
        <translation>%1ではブロックされています</translation>
    </message>
    <message>
        <source>Open Chrome, Chromium or Brave to see their status</source>
        <translation>状態を見るにはChrome、ChromiumまたはBraveを開いてください</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Lumrik automatically when you log in</source>
        <translation>ログイン時にLumrikを自動で開きます</translation>
    </message>
    <message>
        <source>Waiting for your approval. Allow Lumrik in %1.</source>
        <translation>承認を待っています。%1でLumrikを許可してください。</translation>
    </message>
    <message>
        <source>Lumrik could not add itself to your login items. You can add it in %1.</source>
        <translation>Lumrikをログイン項目に追加できませんでした。%1で追加できます。</translation>
    </message>
    <message>
        <source>Lumrik could not remove itself from your login items. You can remove it in %1.</source>
        <translation>Lumrikをログイン項目から削除できませんでした。%1で削除できます。</translation>
    </message>
    <message>
        <source>your desktop's Startup Applications settings</source>
        <translation>デスクトップの自動起動アプリケーション設定</translation>
    </message>
    <message>
        <source>Login Items</source>
        <translation>ログイン項目</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>自動起動フォルダを開く</translation>
    </message>
    <message>
        <source>Available in the installed app</source>
        <translation>インストール済みのアプリで利用できます</translation>
    </message>
    <message>
        <source>Open Lumrik when you log in</source>
        <translation>ログイン時にLumrikを開く</translation>
    </message>
</context>
<context>
    <name>LumrikKeychain</name>
    <message>
        <source>Keychain operation failed (status %1).</source>
        <translation>キーチェーンの操作に失敗しました(ステータス %1)。</translation>
    </message>
</context>
<context>
    <name>PriceChange</name>
    <message>
        <source>up %1 percent</source>
        <translation>%1パーセント上昇</translation>
    </message>
    <message>
        <source>down %1 percent</source>
        <translation>%1パーセント下落</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>変化なし</translation>
    </message>
</context>
</TS>
